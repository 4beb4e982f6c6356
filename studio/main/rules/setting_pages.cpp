/*
 * Defines the settings pages as constant tables and hands them out as spans. A row joins a key and
 * caption with the rule that LoadFields and SaveFields apply to it, plus an initial text or
 * choices where the rule needs them. Row order is the order in which the keys are written, and
 * loaded values are matched to rows by position, so moving a row affects both. Tab captions and
 * page order are kept in separate arrays. The tables live as long as the program, so the spans
 * stay valid.
 */
#include "studio/main/rules/setting_pages.h"

#include <array>

namespace nivora::studio {
namespace {

using R = FieldRule;

// The list shows the caption while the file holds "2" or "3".
constexpr ChoiceEntry kRotations[] = {{"To the right", "2"}, {"To the left", "3"}};

// The two Fixed rows have no control, yet each save writes "FAVORITES" and "NO" over whatever the
// file held. The rule decides what an absent key means: KEEPRATIO comes up clear, TURBOBROWSE
// comes up ticked from its "YES", and the next save writes that state to the file.
constexpr SettingField kMiscellaneous[] = {
    {"KEEPRATIO", "Keep Aspect Ratio for Snap, Flyer, Marquee etc..", R::YesOnly},
    {"UseUserList", "Enable Favorites List", R::YesOnly},
    {"USERLIST", "", R::Fixed, "FAVORITES"},
    {"STARTONFAVORITE", "Start directly on Favorites List", R::YesOnly},
    {"PAGEJUMPLETTER", "Page Down jumps to next letter", R::YesNoElse, "NO"},
    {"TURBOBROWSE", "Turbo Browse in List", R::YesNoElse, "YES"},
    {"MUSICENABLED", "Enable Background music if available", R::YesNoElse, "YES"},
    {"COCKTAIL", "Enable Cocktail mode", R::YesOnly},
    {"MIRRORSCREEN", "Horizontal Mirror", R::YesOnly},
    {"SORTED2", "List sorted by display name (game name)", R::YesOnly},
    {"SORTED", "", R::Fixed, "NO"},
};

// LOADINGSCREEN shares one key between box and field: a file name ticks the box, while "NONE"
// leaves it clear, and clearing it writes "NONE" again. The initial "1" of AUTOROTATEORIENTATION
// matches neither rotation, so it stands for no entry picked; a stored "5" is also loaded as "1"
// and saved that way. If LOADINGSCREENMAXDELAY is emptied and saved, the next load shows 40000
// again.
constexpr SettingField kDisplayOptions[] = {
    {"HIDEEMULATORRUN", "Hide Emulator loading", R::YesNoElse, "YES"},
    {"LOADINGSCREEN", "Custom Loading Screen", R::BoxedText, "NONE"},
    {"LOADINGSCREENMAXDELAY", "Display time before returning to Nivora :", R::TextOr, "40000"},
    {"LOADINGSCREENDELAY", "Minimum display time for loading screen:", R::TextOr, "0"},
    {"ENABLEMISSINGMARQUEETEXT", "Display game name on missing marquee", R::YesOnly},
    {"MISSINGMARQUEEFONT", "Font :", R::Text},
    {"MISSINGMARQUEETEXTCOLOR", "", R::Number, kWindowTextColour},
    {"AUTOROTATE", "Automatic Rotation depending on game launched.", R::YesOnly},
    {"AUTOROTATEORIENTATION", "", R::Choice, "1", kRotations},
};

// The size and colour are Number rows, so a size of "abc" loads as 8. The offsets are plain Text
// and pass through unchecked, even when they are not numbers.
constexpr SettingField kSmartText[] = {
    {"USESMARTTEXT", "Use smart game title display", R::YesOnly},
    {"SMARTTEXTFONTOFFSETX", "X:", R::Text},
    {"SMARTTEXTFONTOFFSET", "Y:", R::Text},
    {"USESMARTTEXTFONTNAME", "Use custom font for smart text", R::YesOnly},
    {"SMARTTEXTFONTNAME", "Font :", R::Text},
    {"SMARTTEXTFONTSIZE", "", R::Number, "8"},
    {"SMARTTEXTFONTCOLOR", "", R::Number, kWindowTextColour},
};

// Three pairs of box and speed, told apart by no suffix, 1 and 2. The speeds have no initial text,
// so a missing one shows an empty field.
constexpr SettingField kHQVideo[] = {
    {"USEHQVIDEO", "HQ Video are used for SNAP", R::YesOnly},
    {"HQVIDEOSPEED", "Frame Each ", R::Text},
    {"USEHQVIDEO1", "HQ Video are used for Custom1 zone", R::YesOnly},
    {"HQVIDEOSPEED1", "Frame Each ", R::Text},
    {"USEHQVIDEO2", "HQ Video are used for Custom2 zone", R::YesOnly},
    {"HQVIDEOSPEED2", "Frame Each ", R::Text},
};

// Each row is saved by itself, so a command line stays in the file while its USE box is clear.
// Only the group run before a game has a KILL row; the groups for after the game and for loading a
// configuration have none.
constexpr SettingField kAutoCommand[] = {
    {"USEPRERUNCOMMAND", "Run program before launching game", R::YesOnly},
    {"PRERUNCOMMAND", "", R::Text},
    {"HIDEPRERUNCOMMAND", "Hide launched program", R::YesOnly},
    {"WAITFORENDPRECOMMAND", "Wait program for completion", R::YesOnly},
    {"KILLPRERUNCOMMAND", "Terminate program when back to Nivora", R::YesOnly},
    {"USEPOSTRUNCOMMAND", "Run program before before goind back to Nivora", R::YesOnly},
    {"POSTRUNCOMMAND", "", R::Text},
    {"HIDEPOSTRUNCOMMAND", "Hide launched program", R::YesOnly},
    {"WAITFORENDPOSTCOMMAND", "Wait program for completion", R::YesOnly},
    {"USELOADCONFIGCOMMAND", "Run program before before loading a new cfg.", R::YesOnly},
    {"LOADCONFIGCOMMAND", "", R::Text},
    {"HIDELOADCONFIGCOMMAND", "Hide launched program", R::YesOnly},
    {"WAITFORENDLOADCONFIGCOMMAND", "Wait program for completion", R::YesOnly},
};

// Three groups of the same four keys that differ only in the digit; a key added to one group
// normally belongs in all three.
constexpr SettingField kUserCommand[] = {
    {"USECUSTOM1COMMAND", "Run program when custom1 key is pressed", R::YesOnly},
    {"CUSTOM1COMMAND", "", R::Text},
    {"HIDECUSTOM1COMMAND", "Hide launched program", R::YesOnly},
    {"WAITFORENDCUSTOM1COMMAND", "Wait program for completion", R::YesOnly},
    {"USECUSTOM2COMMAND", "Run program when custom2 key is pressed", R::YesOnly},
    {"CUSTOM2COMMAND", "", R::Text},
    {"HIDECUSTOM2COMMAND", "Hide launched program", R::YesOnly},
    {"WAITFORENDCUSTOM2COMMAND", "Wait program for completion", R::YesOnly},
    {"USECUSTOM3COMMAND", "Run program when custom3 key is pressed", R::YesOnly},
    {"CUSTOM3COMMAND", "", R::Text},
    {"HIDECUSTOM3COMMAND", "Hide launched program", R::YesOnly},
    {"WAITFORENDCUSTOM3COMMAND", "Wait program for completion", R::YesOnly},
};

// The first six keys also appear in kHeldKeys of the screen properties, so a renamed key must
// change in both places. QuoteParams and UseTransFile are in mixed case, and FieldIndex compares
// exactly, so a lookup must use this spelling.
constexpr SettingField kEmulatorFlags[] = {
    {"QuoteParams", "Quote Parameters", R::YesOnly},
    {"USEROMEXTENSION", "Send Rom Extension to emulator", R::YesOnly},
    {"PASSONLYROMNAME", "Use Only Rom Name (remove path)", R::YesOnly},
    {"ESCAPEKILLPROCESS", "Escape terminate all application launched by Nivora", R::YesOnly},
    {"UseTransFile", "Enable ROM=>CODE transformation", R::YesOnly},
    {"TRANSFILE", "Transformation to apply :", R::Text},
    {"ROMEXTENSION", "Rom Extension :", R::Text},
};

// Trimming happens only on saving: " snaps " is shown with its blanks and written as "snaps".
// Blanks inside a path are kept.
constexpr SettingField kLayoutFolders[] = {
    {"TEMPLATEDIR", "Layout Directory :", R::Trimmed},
    {"SNAPDIR", "Snap Directory :", R::Trimmed},
    {"MARQUEEDIR", "Marquee Directory :", R::Trimmed},
    {"CUSTOMDIR1", "Custom 1 Directory :", R::Trimmed},
    {"CUSTOMDIR2", "Custom 2 Directory :", R::Trimmed},
    {"PICTURELISTDIR", "List Image Directory :", R::Trimmed},
    {"SNAPVIDEODIR", "Video Snap Directory :", R::Trimmed},
    {"CUSTOM1VIDEODIR", "Video Custom1 Directory :", R::Trimmed},
    {"CUSTOM2VIDEODIR", "Video Custom2 Directory :", R::Trimmed},
    {"GAMEINFODIR", "Game info Directory :", R::Trimmed},
};

// The NoOnly rows, VIDEOSOUND and TESTFOLDERTIME, load as ticked unless the file says exactly
// "NO", so a file without them gets "YES" at the next save. The YesOnly boxes work the other way
// and end up as "NO".
constexpr SettingField kGlobalOptions[] = {
    {"PASSWORDENABLED", "Ask password on exit", R::YesOnly},
    {"SHUTDOWN", "Shutdown the PC on exit", R::YesOnly},
    {"RUNCOMMANDLINEATSTART", "Run command line at start", R::YesOnly},
    {"STARTUPCOMMANDLINE", "Command Line to start :", R::Text},
    {"USEINTROAVI", "Run video at nivora start", R::YesOnly},
    {"INTROAVIFILE", "", R::Text},
    {"INTROAVISOUND", "Enable Sound", R::YesOnly},
    {"SOUNDENABLED", "Enable navigation sounds", R::YesNoElse, "YES"},
    {"VIDEOSOUND", "Enable sound on video snap (if there is)", R::NoOnly},
    {"VIDEODELAY", "Delay before displaying video snap :", R::TextOr, "0"},
    {"RUNLOG", "Enable Run Command Log  (NivoraRunLog.txt)", R::YesOnly},
    {"TESTFOLDERTIME", "Test Roms Folder time ", R::NoOnly},
};

// The size is written out, so removing a caption without lowering it still compiles and leaves an
// empty last entry. "HQVideo " ends in a blank, which an exact comparison must include.
constexpr std::array<std::string_view, 7> kOptionsTabs = {
    "Miscellaneous", "Display options", "Smart Text", "Auto External Command", "User External Command", "HQVideo ",
    "Emulator options"};
// The same seven captions as the tabs, but "Auto External Command" moves from fourth place to
// last. An index into one array therefore does not fit the other from the fourth entry on.
constexpr std::array<std::string_view, 7> kOptionsOrder = {
    "Miscellaneous", "Display options", "Smart Text", "User External Command", "HQVideo ", "Emulator options",
    "Auto External Command"};
constexpr std::array<std::string_view, 4> kGlobalTabs = {"Video Options", "Global Options", "Screen Saver",
                                                         "Input Options"};

} // namespace

// The span takes its length from the array, so a new row needs no change here.
std::span<const SettingField> MiscellaneousFields() { return kMiscellaneous; }
std::span<const SettingField> DisplayOptionFields() { return kDisplayOptions; }
std::span<const SettingField> SmartTextFields() { return kSmartText; }
std::span<const SettingField> HQVideoFields() { return kHQVideo; }
std::span<const SettingField> AutoCommandFields() { return kAutoCommand; }
std::span<const SettingField> UserCommandFields() { return kUserCommand; }
std::span<const SettingField> EmulatorFlagFields() { return kEmulatorFlags; }
std::span<const SettingField> LayoutFolderFields() { return kLayoutFolders; }
std::span<const SettingField> GlobalOptionFields() { return kGlobalOptions; }
std::span<const std::string_view> OptionsTabCaptions() { return kOptionsTabs; }
std::span<const std::string_view> OptionsPageOrder() { return kOptionsOrder; }
std::span<const std::string_view> GlobalTabCaptions() { return kGlobalTabs; }
// Returns the tab captions themselves, so on the global pages one index serves both tab and page,
// unlike on the options pages.
std::span<const std::string_view> GlobalPageOrder() { return kGlobalTabs; }

} // namespace nivora::studio
