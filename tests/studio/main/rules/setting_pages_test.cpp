// The load and save rules of the setting pages over configuration files: each case loads a page from
// a file's lines, optionally changes a control, saves, and compares the lines that come out.
#include <gtest/gtest.h>

#include <functional>

#include "studio/main/rules/emulator_page.h"
#include "studio/main/rules/global_pages.h"
#include "studio/main/rules/setting_pages.h"
#include "platform/password/password.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

ConfigFile Lines(std::vector<std::string> lines) { return ConfigFile(std::move(lines)); }

using Edit = std::function<void(FieldValues&)>;

// One row describes a whole round trip. The page is given as a function that returns its field
// table, so the same loop can run each page.
struct TableCase {
    const char* name;
    std::span<const SettingField> (*page)();
    std::vector<std::string> in;
    // An empty edit means the page is loaded and saved untouched, which shows what confirming a
    // dialog alone does to a file.
    Edit edit;
    std::vector<std::string> out;
};

void SetBox(FieldValues& v, std::span<const SettingField> page, std::string_view key, bool on) {
    // Values stand in the same order as the page's fields, so the index of a key in the table is
    // also the index of its value. The page passed must be the one the values were loaded from.
    v[FieldIndex(page, key)].checked = on;
}

TEST(SettingPages, TablePagesLoadAndSave) {
    // Existing lines keep their places and missing keys are appended in the page's order. A line
    // whose value does not change keeps its spelling, as "turbobrowse=NO" does, while a changed
    // one is rewritten with the page's own key, so "keepratio=yes" becomes "KEEPRATIO=NO". Keys
    // must match whole: SMARTTEXTFONTOFFSETX is not taken for SMARTTEXTFONTOFFSET. An empty value
    // removes a line that exists but appends a bare "KEY=" for one that is missing.
    const TableCase cases[] = {
        {"missing keys give the defaults of a fresh dialog", MiscellaneousFields, {"OTHER=1"}, nullptr,
         {"OTHER=1", "KEEPRATIO=NO", "UseUserList=NO", "USERLIST=FAVORITES", "STARTONFAVORITE=NO", "PAGEJUMPLETTER=NO",
          "TURBOBROWSE=YES", "MUSICENABLED=YES", "COCKTAIL=NO", "MIRRORSCREEN=NO", "SORTED2=NO", "SORTED=NO"}},
        {"lower-case yes is no; USERLIST and SORTED are fixed; unchanged lines stay as written", MiscellaneousFields,
         {"keepratio=yes", "turbobrowse=NO", "USERLIST=mine", "SORTED=YES", "sorted2=YES", "# note", "UseUserList=YES",
          "STARTONFAVORITE=NO", "PAGEJUMPLETTER=YES", "MUSICENABLED=NO", "COCKTAIL=NO", "MIRRORSCREEN=NO"},
         nullptr,
         {"KEEPRATIO=NO", "turbobrowse=NO", "USERLIST=FAVORITES", "SORTED=NO", "sorted2=YES", "# note", "UseUserList=YES",
          "STARTONFAVORITE=NO", "PAGEJUMPLETTER=YES", "MUSICENABLED=NO", "COCKTAIL=NO", "MIRRORSCREEN=NO"}},
        {"a missing offset is appended as the key alone", SmartTextFields, {"SMARTTEXTFONTOFFSETX=4", "SMARTTEXTFONTSIZE=x12"},
         nullptr,
         {"SMARTTEXTFONTOFFSETX=4", "SMARTTEXTFONTSIZE=8", "USESMARTTEXT=NO", "SMARTTEXTFONTOFFSET=",
          "USESMARTTEXTFONTNAME=NO", "SMARTTEXTFONTNAME=", "SMARTTEXTFONTCOLOR=-2147483640"}},
        {"loading screen NONE stays NONE, delays get their defaults, rotation 1 selects nothing", DisplayOptionFields,
         {"LOADINGSCREEN=NONE", "AUTOROTATEORIENTATION=1", "MISSINGMARQUEETEXTCOLOR=255"}, nullptr,
         {"LOADINGSCREEN=NONE", "AUTOROTATEORIENTATION=1", "MISSINGMARQUEETEXTCOLOR=255", "HIDEEMULATORRUN=YES",
          "LOADINGSCREENMAXDELAY=40000", "LOADINGSCREENDELAY=0", "ENABLEMISSINGMARQUEETEXT=NO", "MISSINGMARQUEEFONT=",
          "AUTOROTATE=NO"}},
        {"a loading picture and rotation to the left are written back; clearing the box writes NONE",
         DisplayOptionFields,
         {"LOADINGSCREEN=C:\\img\\wait.png", "AUTOROTATEORIENTATION=3", "LOADINGSCREENDELAY=500"},
         [](FieldValues& v) { SetBox(v, DisplayOptionFields(), "LOADINGSCREEN", false); },
         {"LOADINGSCREEN=NONE", "AUTOROTATEORIENTATION=3", "LOADINGSCREENDELAY=500", "HIDEEMULATORRUN=YES",
          "LOADINGSCREENMAXDELAY=40000", "ENABLEMISSINGMARQUEETEXT=NO", "MISSINGMARQUEEFONT=",
          "MISSINGMARQUEETEXTCOLOR=-2147483640", "AUTOROTATE=NO"}},
        {"HQ video speeds go to their own keys", HQVideoFields,
         {"HQVIDEOSPEED2=80", "HQVIDEOSPEED1=40", "USEHQVIDEO=YES"}, nullptr,
         {"HQVIDEOSPEED2=80", "HQVIDEOSPEED1=40", "USEHQVIDEO=YES", "HQVIDEOSPEED=", "USEHQVIDEO1=NO", "USEHQVIDEO2=NO"}},
        {"the load command group keeps wait and hide apart", AutoCommandFields,
         {"WAITFORENDLOADCONFIGCOMMAND=YES", "HIDELOADCONFIGCOMMAND=NO", "USEPRERUNCOMMAND=YES", "PRERUNCOMMAND=a b",
          "HIDEPRERUNCOMMAND=NO", "WAITFORENDPRECOMMAND=NO", "KILLPRERUNCOMMAND=NO", "USEPOSTRUNCOMMAND=NO",
          "POSTRUNCOMMAND=x", "HIDEPOSTRUNCOMMAND=NO", "WAITFORENDPOSTCOMMAND=NO", "USELOADCONFIGCOMMAND=NO",
          "LOADCONFIGCOMMAND=y"},
         nullptr,
         {"WAITFORENDLOADCONFIGCOMMAND=YES", "HIDELOADCONFIGCOMMAND=NO", "USEPRERUNCOMMAND=YES", "PRERUNCOMMAND=a b",
          "HIDEPRERUNCOMMAND=NO", "WAITFORENDPRECOMMAND=NO", "KILLPRERUNCOMMAND=NO", "USEPOSTRUNCOMMAND=NO",
          "POSTRUNCOMMAND=x", "HIDEPOSTRUNCOMMAND=NO", "WAITFORENDPOSTCOMMAND=NO", "USELOADCONFIGCOMMAND=NO",
          "LOADCONFIGCOMMAND=y"}},
        {"layout folders are trimmed; an emptied field removes its line", LayoutFolderFields,
         {"SNAPDIR=  C:\\snaps\t", "MARQUEEDIR=C:\\m", "TEMPLATEDIR=C:\\L\\"},
         [](FieldValues& v) { v[FieldIndex(LayoutFolderFields(), "MARQUEEDIR")].text.clear(); },
         {"SNAPDIR=C:\\snaps", "TEMPLATEDIR=C:\\L\\", "CUSTOMDIR1=", "CUSTOMDIR2=", "PICTURELISTDIR=", "SNAPVIDEODIR=",
          "CUSTOM1VIDEODIR=", "CUSTOM2VIDEODIR=", "GAMEINFODIR="}},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Values are loaded from and saved to the same lines, because the save needs the old ones
        // to decide what to keep, rewrite or append.
        ConfigFile lines = Lines(c.in);
        FieldValues values = LoadFields(lines, c.page());
        if (c.edit) c.edit(values);
        SaveFields(lines, c.page(), values);
        // The whole file is compared, so a moved line, a lost comment or an extra key fails the
        // case as well.
        EXPECT_EQ(lines.lines(), c.out);
    }
}

TEST(SettingPages, LoadingStartsFromTheDefaultsEveryTime) {
    // A box whose key is missing shows its default, not what the previous screen left.
    const auto page = MiscellaneousFields();
    // Both values are the opposite of their defaults, so anything carried over to the second load
    // would show.
    FieldValues first = LoadFields(Lines({"TURBOBROWSE=NO", "PAGEJUMPLETTER=YES"}), page);
    EXPECT_FALSE(first[FieldIndex(page, "TURBOBROWSE")].checked);
    FieldValues second = LoadFields(Lines({}), page);
    // An empty file must give exactly the state of a page that was never loaded.
    EXPECT_EQ(second, InitialValues(page));
    EXPECT_TRUE(second[FieldIndex(page, "TURBOBROWSE")].checked);
    EXPECT_FALSE(second[FieldIndex(page, "PAGEJUMPLETTER")].checked);
}

TEST(SettingPages, NumbersThatAreNotNumbersCountAsMissing) {
    // Blanks around the number and a leading sign are accepted, but the whole text has to be a
    // number, so "1x" does not count as 1. The last value has twenty digits, more than a long long
    // can hold, and gives no number instead of a wrapped one.
    const struct {
        const char* text;
        std::optional<long long> n;
    } cases[] = {{"12", 12}, {" -3 ", -3}, {"+7", 7}, {"", std::nullopt}, {"1x", std::nullopt}, {"x", std::nullopt},
                 {"99999999999999999999", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ReadNumber(c.text), c.n) << c.text;
}

TEST(EmulatorPage, ExtensionLinesMoveToTheEndInListOrder) {
    // EXT is matched by exact case, so "ext=low" is not loaded as an extension and stays where it
    // is. The two real ones are separated by other lines to show that they are gathered at the
    // end.
    ConfigFile lines = Lines({"A=1", "EXT=ZIP", "ext=low", "EXT=7Z", "B=2", "TRANSFILE=ZINC.EMU"});
    EmulatorPage page = LoadEmulatorPage(lines);
    EXPECT_EQ(page.extensions, (std::vector<std::string>{"ZIP", "7Z"}));
    SaveEmulatorPage(lines, page);
    // MULTIEXTENSION follows from the list and is YES because two extensions are there. TRANSFILE
    // keeps its name although UseTransFile is NO, so switching it off does not lose the choice.
    EXPECT_EQ(lines.lines(), (std::vector<std::string>{"A=1", "ext=low", "B=2", "TRANSFILE=ZINC.EMU", "QuoteParams=NO",
                                                       "USEROMEXTENSION=NO", "PASSONLYROMNAME=NO",
                                                       "ESCAPEKILLPROCESS=NO", "UseTransFile=NO", "ROMEXTENSION=",
                                                       "MULTIEXTENSION=YES", "EXT=ZIP", "EXT=7Z"}));
    // Clearing the list must also remove the lines of the earlier save, or the old extensions
    // would come back on the next load.
    page.extensions.clear();
    SaveEmulatorPage(lines, page);
    EXPECT_EQ(lines.Get("MULTIEXTENSION"), "NO");
    for (const auto& line : lines.lines()) EXPECT_FALSE(line.starts_with("EXT=")) << line;
}

TEST(EmulatorPage, TransformationChoicesKeepTheConfiguredName) {
    // Within nivora this name means nivora::testing, not the test library's own namespace.
    testing::TempDir dir;
    dir.Write("ZINC.EMU", "");
    dir.Write("other.emu", "");
    // The order ignores case; by byte values "ZINC.EMU" would come first.
    EXPECT_EQ(TransformationChoices(dir.path().string(), "ZINC.EMU"), (std::vector<std::string>{"other.emu", "ZINC.EMU"}));
    // A configured file that is gone is still offered, so that opening and confirming the page
    // does not change the setting unnoticed.
    EXPECT_EQ(TransformationChoices(dir.path().string(), "gone.emu"),
              (std::vector<std::string>{"gone.emu", "other.emu", "ZINC.EMU"}));
}

TEST(GlobalPages, VideoModes) {
    struct Case {
        const char* name;
        std::vector<std::string> in;
        std::function<void(VideoModePage&)> edit;
        std::vector<std::string> out;
    };
    // A valid index decides the resolution, so 26 brings 640 by 480 with it. Without one, the
    // resolution lines count, and a missing width or height becomes 640 or 480. The edit in the
    // third case chooses the card but no mode, which must leave 1024 by 768 alone. Text that is
    // not a number is written back as -1.
    const Case cases[] = {
        {"ArcadeVGA 26 is 640x480", {"AVGAIDX=26"}, nullptr,
         {"AVGAIDX=26", "SHUTDOWN=NO", "RESOLUTIONX=640", "RESOLUTIONY=480"}},
        {"no index is another card, a missing height is 480", {"RESOLUTIONX=800"}, nullptr,
         {"RESOLUTIONX=800", "SHUTDOWN=NO", "RESOLUTIONY=480", "AVGAIDX=-1"}},
        {"ArcadeVGA with no mode keeps the resolution", {"RESOLUTIONX=1024", "RESOLUTIONY=768", "AVGAIDX=-1"},
         [](VideoModePage& p) { p.arcade_vga = true; p.mode = -1; },
         {"RESOLUTIONX=1024", "RESOLUTIONY=768", "AVGAIDX=-1", "SHUTDOWN=NO"}},
        {"an index that is not a number counts as none", {"AVGAIDX=abc", "SHUTDOWN=YES"}, nullptr,
         {"AVGAIDX=-1", "SHUTDOWN=YES", "RESOLUTIONX=640", "RESOLUTIONY=480"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigFile lines = Lines(c.in);
        // This page reads and writes SHUTDOWN as well, which is why the key turns up in each
        // result and why the order of saving matters in the next test.
        VideoModePage page = LoadVideoModePage(lines);
        if (c.edit) c.edit(page);
        SaveVideoModePage(lines, page);
        EXPECT_EQ(lines.lines(), c.out);
    }
    // Indexes count from 0 and are stored in files as AVGAIDX, so inserting a mode in the middle
    // of the list would change what existing files mean.
    EXPECT_EQ(ArcadeVgaModes()[26], "640x480");
}

TEST(GlobalPages, GlobalOptionsWinOverTheHiddenShutdownBox) {
    // The hosts save Video Options before Global Options: the later page's SHUTDOWN is kept.
    ConfigFile lines = Lines({"SHUTDOWN=YES", "VIDEOSOUND=", "TESTFOLDERTIME=no"});
    // Both pages are loaded before either is saved, as in an open dialog, so the video page still
    // holds SHUTDOWN=YES. Saved last, it would undo the change made on the other page.
    VideoModePage video = LoadVideoModePage(lines);
    GlobalOptionsPage global = LoadGlobalOptionsPage(lines);
    global.fields[FieldIndex(GlobalOptionFields(), "SHUTDOWN")].checked = false;
    SaveVideoModePage(lines, video);
    SaveGlobalOptionsPage(lines, global);
    EXPECT_EQ(lines.Get("SHUTDOWN"), "NO");
    // An empty value and a lower-case "no" both leave these boxes ticked. They count as on unless
    // the value says NO exactly, the reverse of KEEPRATIO on the Miscellaneous page, where a
    // lower-case "yes" counts as off.
    EXPECT_EQ(lines.Get("VIDEOSOUND"), "YES");
    EXPECT_EQ(lines.Get("TESTFOLDERTIME"), "YES");
    EXPECT_EQ(lines.Get("VIDEODELAY"), "0");
}

TEST(GlobalPages, ExitCodeIsHashedOnlyWhenNewlyCaptured) {
    ConfigFile lines = Lines({"PASSWORD=ABC123"});
    GlobalOptionsPage page = LoadGlobalOptionsPage(lines);
    SaveGlobalOptionsPage(lines, page);
    EXPECT_EQ(lines.Get("PASSWORD"), "ABC123");  // a legacy code stays as it is
    // Only a captured code leads to hashing; the loaded one is kept apart from it, so the save can
    // tell a new code from an old one.
    page.code.captured = "XYZ789";
    SaveGlobalOptionsPage(lines, page);
    const std::string hashed = lines.Get("PASSWORD");
    EXPECT_TRUE(password::IsHashed(hashed));
    EXPECT_TRUE(password::Verify(hashed, "XYZ789"));
    // Loaded again and confirmed: the hash is written back as it stands, not hashed again.
    GlobalOptionsPage again = LoadGlobalOptionsPage(lines);
    // Hashing the stored hash again would give a text that the user's code no longer verifies
    // against.
    SaveGlobalOptionsPage(lines, again);
    EXPECT_EQ(lines.Get("PASSWORD"), hashed);
}

TEST(GlobalPages, ScreenSaver) {
    // Several values are out of range or not numbers, so the test can tell what is corrected on
    // loading from what is written back.
    ConfigFile lines = Lines({"SCREENSAVERDELAY=5", "SCREENSAVEREXTENSION=JPG", "SCREENSAVERDIR=C:\\ss",
                              "SCREENSAVERKEEPRATIO=YES", "SCREENSAVERSNAP=YES", "SCREENSAVERUSEVIDEO=NO",
                              "SCREENSAVERVIDEOMAX=40", "SCREENSAVERVIDEOMODE=zz"});
    ScreenSaverPage page = LoadScreenSaverPage(lines);
    // A delay of 5 is too short and shows as 1000. The line itself keeps its 5 until the screen
    // saver is enabled and saved.
    EXPECT_EQ(page.delay, 1000);
    // The box means the opposite of the key: KEEPRATIO=YES loads as not fitted, and the save has
    // to turn it round again.
    EXPECT_FALSE(page.fit_image);
    EXPECT_TRUE(page.snapshots);
    // 40 is beyond the range and becomes 15. Unlike the delay, this corrected value is written
    // even while the screen saver is off.
    EXPECT_EQ(page.video_max, 15);
    // A mode that is not a number selects nothing, which is stored as -1.
    EXPECT_EQ(page.video_mode, -1);
    SaveScreenSaverPage(lines, page);
    // Not enabled: the four enabled-only keys keep their lines.
    EXPECT_EQ(lines.lines(), (std::vector<std::string>{"SCREENSAVERDELAY=5", "SCREENSAVEREXTENSION=JPG",
                                                       "SCREENSAVERDIR=C:\\ss", "SCREENSAVERKEEPRATIO=YES",
                                                       "SCREENSAVERSNAP=YES", "SCREENSAVERUSEVIDEO=NO",
                                                       "SCREENSAVERVIDEOMAX=15", "SCREENSAVERVIDEOMODE=-1",
                                                       "SCREENSAVERMUSIC=NO", "SCREENSAVER=NO", "SCREENSAVERVIDEODIR=",
                                                       "SCREENSAVERUSEVIDEOSOUND=NO", "SCREENSAVERVIDEOBORDER=NO"}));
    // Once enabled, the same page writes the keys it held back before: the corrected delay
    // replaces 5, and the ticked box turns KEEPRATIO to NO.
    page.enabled = true;
    page.fit_image = true;
    SaveScreenSaverPage(lines, page);
    EXPECT_EQ(lines.Get("SCREENSAVERDELAY"), "1000");
    EXPECT_EQ(lines.Get("SCREENSAVERKEEPRATIO"), "NO");
}

TEST(GlobalPages, InputOptions) {
    struct Case {
        std::vector<std::string> in;
        std::vector<std::string> out;
    };
    // The unknown mouse type 7 loses its line instead of getting a default, while type 2 is kept.
    // A sensitivity of 500 is brought down to 100 and a missing one becomes 10. The delay "fast"
    // is not a number and becomes 0.
    const Case cases[] = {
        {{"MOUSETYPE=7", "MOUSESENSITIVITY=500", "REPEATKEYDELAY=fast"},
         {"MOUSESENSITIVITY=100", "REPEATKEYDELAY=0", "SHOWMOUSECURSOR=NO", "IGNOREJOYSTICK=NO"}},
        {{"MOUSETYPE=2", "SHOWMOUSECURSOR=YES", "REPEATKEYDELAY=250"},
         {"MOUSETYPE=2", "SHOWMOUSECURSOR=YES", "REPEATKEYDELAY=250", "MOUSESENSITIVITY=10", "IGNOREJOYSTICK=NO"}},
    };
    for (const Case& c : cases) {
        ConfigFile lines = Lines(c.in);
        // Nothing is edited in between, so each difference from the input comes from loading and
        // saving alone.
        SaveInputPage(lines, LoadInputPage(lines));
        EXPECT_EQ(lines.lines(), c.out);
    }
}

TEST(SettingHosts, PageOrders) {
    // The two iterators come from separate calls, so the function has to refer to the same
    // sequence each time; a fresh container per call would make the range invalid. The blank at
    // the end of "HQVideo " belongs to the name.
    EXPECT_EQ(std::vector<std::string_view>(OptionsPageOrder().begin(), OptionsPageOrder().end()),
              (std::vector<std::string_view>{"Miscellaneous", "Display options", "Smart Text", "User External Command",
                                             "HQVideo ", "Emulator options", "Auto External Command"}));
    // One caption for each of the seven pages above, so a page added to the order needs a caption
    // too.
    EXPECT_EQ(OptionsTabCaptions().size(), 7u);
    // These two positions carry the rule tested above: Video Options has to come before Global
    // Options, or its stale SHUTDOWN value would be the one that stays.
    EXPECT_EQ(GlobalPageOrder().front(), "Video Options");
    EXPECT_EQ(GlobalPageOrder()[1], "Global Options");
}

} // namespace
} // namespace nivora::studio
