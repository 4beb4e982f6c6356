// The basic keys of a screen, as the "Selection Screen" and "Screen Properties" dialogs write them,
// and the emulator templates: "<name>.emutpl" files of the templates folder that preset the command
// parameters, the ROM extension, the launch flags and the extension lines.
//
// Both dialogs read the file when they open and write nothing until OK; OK writes all keys in one
// atomic save, in the order below (a key that was absent is appended in that order).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "studio/main/rules/config_file.h"
#include "studio/main/rules/dialog_setup.h"

namespace nivora::studio {

inline constexpr std::string_view kOrientations[] = {"Horizontal", "Vertical -->", "Vertical <--"};
// The entry that stands for no template.
inline constexpr std::string_view kNoTemplate = "_[Others]_";

// LAYOUTORIENTATION as a position 0..2; FALLBACK when missing, not a number or out of range.
int OrientationOf(const ConfigFile& lines, int fallback);

// --- "Selection Screen" ---
struct SelectionScreenValues {
    std::string layout;
    int orientation = 0;
};
// What a new selection screen shows: the default selection layout, "Horizontal".
SelectionScreenValues NewSelectionScreen(const ScreenDialogArgs& args);
SelectionScreenValues LoadSelectionScreen(const ConfigFile& lines, const ScreenDialogArgs& args);
// The eighteen keys of a selection screen.
void SaveSelectionScreen(ConfigFile& lines, const ScreenDialogArgs& args, const SelectionScreenValues& values);

// --- "Screen Properties" ---
enum class PropertiesKind { List = 0, Music = 2, Video = 3 };
// From the file name: ".juke." a music jukebox, ".jukevid." a video jukebox (any case), else a list.
PropertiesKind KindOfScreen(const std::string& config_file);

// The values a template presets or the file holds, which have no control of their own.
inline constexpr std::string_view kHeldKeys[] = {"QuoteParams", "USEROMEXTENSION", "PASSONLYROMNAME", "UseTransFile",
                                                 "TRANSFILE",   "ESCAPEKILLPROCESS", "MULTIEXTENSION"};

struct SimpleProperties {
    PropertiesKind kind = PropertiesKind::List;
    std::string layout, rom_folder, snap_folder, emulator, command;
    std::string rom_extension = "ZIP";
    std::string snap_extension = "PNG";
    int orientation = 0;
    std::string emulator_type;  // the chosen template entry, "" for none
    std::map<std::string, std::string, std::less<>> held;  // kHeldKeys and UseEnhanceList
    std::vector<std::string> ext_lines;                    // "EXT=..." lines
};

std::string TemplatesFolder(const std::string& app_dir);
// The templates' names (without ".emutpl") in listing order, then kNoTemplate.
std::vector<std::string> TemplateNames(const std::string& app_dir);
// True when the template uses the emulator-closing wrapper (its name holds "QUITRUN", any case).
bool UsesWrapper(const std::string& template_name);

SimpleProperties NewSimpleProperties(const ScreenDialogArgs& args);
// The file's values; the emulator type is the first of NAMES that contains EMUTYPE (exact case).
SimpleProperties LoadSimpleProperties(const ConfigFile& lines, const ScreenDialogArgs& args,
                                      const std::vector<std::string>& names);
// Choosing template NAME: its values when its file exists, the defaults of "no template" otherwise.
void ApplyTemplate(SimpleProperties& props, const std::string& app_dir, const std::string& name);
void SaveSimpleProperties(ConfigFile& lines, const ScreenDialogArgs& args, const SimpleProperties& props);

// Installing the wrapper of template NAME next to the emulator: its ".ini" with "$ROMFOLDER$"
// replaced (an existing quitrun.ini is kept once as quitrun.ini.backup) and the wrapper program.
// The emulator must be an absolute path in an existing folder; a wrapper that is a Windows program
// cannot run here and is refused. The result tells what was done and what was not; MAMEEXE is the
// new emulator path when the wrapper was installed.
struct WrapperReport {
    std::vector<std::string> done;
    std::vector<std::string> not_done;
    std::optional<std::string> emulator;
    std::string Text() const;
};
WrapperReport InstallWrapper(const std::string& app_dir, const std::string& name, const SimpleProperties& props);

} // namespace nivora::studio
