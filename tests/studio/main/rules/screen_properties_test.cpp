// The basic keys of selection and list screens, and the emulator templates with their wrapper.
#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "studio/main/rules/screen_properties.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

using nivora::testing::TempDir;

ScreenDialogArgs Args(const std::string& file, const std::string& name, const TempDir& app) {
    // The project folder is only text that the saved paths are built from; the templates are read
    // from the real temporary folder.
    return {file, name, "C:\\proj", app.path().string(), false};
}

TEST(SelectionScreen, NewScreenGetsItsEighteenKeys) {
    TempDir app;
    const auto args = Args("Menu.SELECTOR.CFG", "Menu", app);
    ConfigFile lines;
    // Saving into an empty file shows every key the dialog writes, in its own order.
    SaveSelectionScreen(lines, args, NewSelectionScreen(args));
    const std::string a = app.path().string();
    // A selection screen is set up like a game list whose games are the project's own screens:
    // ROMDIR is the project folder and the extension is CFG. The list file takes the full
    // configuration file name with .CONFLIST added.
    EXPECT_EQ(lines.lines(),
              (std::vector<std::string>{"GLOBAL=YES", "GLOBALFILE=C:\\proj\\NivoraGlobal.cfg", "CONFIGNAME=Menu",
                                        "TEMPLATEDIR=" + a + "\\Projects\\Layouts\\default_selection\\",
                                        "ROMDIR=C:\\proj", "SNAPDIR=C:\\proj\\images", "SNAPVIDEODIR=C:\\proj\\images",
                                        "METADATADIR=C:\\proj", "GAMELIST=C:\\proj\\Menu.SELECTOR.CFG.CONFLIST",
                                        "UseGameList=YES", "ROMEXTENSION=CFG", "SNAPEXTENSION=PNG", "SORTED=NO",
                                        "SORTED2=YES", "AVGAIDX=-1", "IsSelectionScreen=YES",
                                        "DICTIONNARY=C:\\proj\\configdisplaynames.txt", "LAYOUTORIENTATION=1"}));
}

TEST(SelectionScreen, OrientationReadsTolerantly) {
    TempDir app;
    const auto args = Args("M.SELECTOR.CFG", "M", app);
    // The file counts orientations from 1 and the dialog from 0, so "3" is position 2. Empty,
    // non-numeric and out-of-range values all fall back to position 0.
    const struct {
        const char* value;
        int position;
    } cases[] = {{"3", 2}, {"1", 0}, {"", 0}, {"x", 0}, {"9", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LoadSelectionScreen(ConfigFile({std::string("LAYOUTORIENTATION=") + c.value}), args).orientation,
                  c.position)
            << c.value;
}

class SimplePropertiesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The file name without its ending is the template's name. The three differ in what they
        // set, so the tests can see which values a template brings along.
        app.Write("Projects/EmulatorTemplates/MAME.emutpl", "COMMANDLINE=-rompath x\r\nROMEXTENSION=ZIP\r\nQuoteParams=YES\r\n");
        app.Write("Projects/EmulatorTemplates/MAME32.emutpl", "COMMANDLINE=y\r\n");
        app.Write("Projects/EmulatorTemplates/Zinc QUITRUN.emutpl",
                  "COMMANDLINE=--zinc\r\nROMEXTENSION=ZNC\r\nMULTIEXTENSION=YES\r\nEXT=ZNC\r\nEXT=BIN\r\n");
    }
    TempDir app;
};

TEST_F(SimplePropertiesTest, TemplateListAndEmulatorType) {
    const auto names = TemplateNames(app.path().string());
    // The last entry has no file behind it; it is added to the names found in the folder.
    EXPECT_EQ(names, (std::vector<std::string>{"MAME", "MAME32", "Zinc QUITRUN", "_[Others]_"}));
    const auto args = Args("Arcade.CFG", "Arcade", app);
    EXPECT_EQ(LoadSimpleProperties(ConfigFile({"EMUTYPE=MAME"}), args, names).emulator_type, "MAME");
    // The short value "32" stands for the MAME32 template and is translated when the page is
    // loaded.
    EXPECT_EQ(LoadSimpleProperties(ConfigFile({"EMUTYPE=32"}), args, names).emulator_type, "MAME32");
    // Template names are matched by exact case, and an unknown one leaves the type empty. The
    // wrapper check below ignores case.
    EXPECT_EQ(LoadSimpleProperties(ConfigFile({"EMUTYPE=mame"}), args, names).emulator_type, "");
    EXPECT_TRUE(UsesWrapper("Zinc quitrun"));
    EXPECT_FALSE(UsesWrapper("MAME"));
}

TEST_F(SimplePropertiesTest, OkWritesTheKeysAndMovesOnlyExtensionLines) {
    const auto args = Args("Arcade.CFG", "Arcade", app);
    // The values are chosen to pull different ways: SORTED has to be overwritten, TRANSFILE has to
    // survive, and EXT stands in the middle to show that it moves.
    ConfigFile lines({"USESMARTTEXT=YES", "EXT=OLD", "SORTED=YES", "UseEnhanceList=YES", "UseGameList=YES",
                      "TRANSFILE=a.emu", "LAYOUTORIENTATION=2"});
    SimpleProperties p = LoadSimpleProperties(lines, args, TemplateNames(app.path().string()));
    // The file's 2 is position 1, and the save below must add the one again, or each round trip
    // would shift the orientation.
    EXPECT_EQ(p.orientation, 1);
    SaveSimpleProperties(lines, args, p);
    EXPECT_EQ(lines.lines().front(), "USESMARTTEXT=YES");
    EXPECT_EQ(lines.Get("SORTED"), "NO");
    EXPECT_EQ(lines.Get("SORTED2"), "YES");
    EXPECT_EQ(lines.Get("UseGameList"), "YES");
    // UseEnhanceList decides which file GAMELIST names: with it the .MULTILIST file, without it
    // the .GAMELIST file that the jukebox test expects.
    EXPECT_EQ(lines.Get("GAMELIST"), "C:\\proj\\Arcade.CFG.MULTILIST");
    EXPECT_EQ(lines.Get("TRANSFILE"), "a.emu");
    EXPECT_EQ(lines.Get("LAYOUTORIENTATION"), "2");
    // Extension lines are taken out and appended again after everything else, while other existing
    // lines keep their places.
    EXPECT_EQ(lines.lines().back(), "EXT=OLD");
    EXPECT_FALSE(lines.Has("JukeBox"));

    // Applying a template changes only the values in memory, so the file shows nothing of it until
    // the next save.
    ApplyTemplate(p, app.path().string(), "_[Others]_");
    SaveSimpleProperties(lines, args, p);
    EXPECT_FALSE(lines.Has("TRANSFILE"));  // an empty value removes the line
    EXPECT_EQ(lines.Get("ROMEXTENSION"), "ZIP");
    EXPECT_EQ(lines.Get("QuoteParams"), "YES");
    EXPECT_EQ(lines.Get("COMMANDLINE"), "");

    ApplyTemplate(p, app.path().string(), "Zinc QUITRUN");
    SaveSimpleProperties(lines, args, p);
    EXPECT_EQ(lines.Get("COMMANDLINE"), "--zinc");
    EXPECT_EQ(lines.Get("EMUTYPE"), "Zinc QUITRUN");
    // A template may bring several extensions; they end the file in the order the template lists
    // them.
    const std::vector<std::string> tail(lines.lines().end() - 2, lines.lines().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"EXT=ZNC", "EXT=BIN"}));
}

TEST_F(SimplePropertiesTest, JukeboxKinds) {
    // Each kind writes only its own marker. The other key must be missing altogether, not set to
    // NO.
    const struct {
        const char* file;
        const char* ext;
        const char* key;
        const char* absent;
    } cases[] = {{"Songs.JUKE.CFG", "MP3", "JukeBox", "Video"}, {"Clips.JUKEVID.CFG", "AVI", "Video", "JukeBox"}};
    for (const auto& c : cases) {
        const auto args = Args(c.file, "x", app);
        ConfigFile lines;
        SaveSimpleProperties(lines, args, NewSimpleProperties(args));
        EXPECT_EQ(lines.Get("ROMEXTENSION"), c.ext);
        EXPECT_EQ(lines.Get(c.key), "YES");
        EXPECT_FALSE(lines.Has(c.absent));
        EXPECT_EQ(lines.Get("UseGameList"), "NO");
        // GAMELIST is filled in although UseGameList is NO, so the path is ready once the list is
        // switched on.
        EXPECT_EQ(lines.Get("GAMELIST"), std::string("C:\\proj\\") + c.file + ".GAMELIST");
    }
}

TEST_F(SimplePropertiesTest, WrapperIsInstalledOnlyWhereItCanRun) {
    const std::string a = app.path().string();
    // The placeholder stands twice because replacing only the first one would leave the second
    // line unusable.
    app.Write("Projects/EmulatorTemplates/Zinc QUITRUN.ini", "roms=$ROMFOLDER$\r\nagain=$ROMFOLDER$\r\n");
    app.Write("emu/quitrun.ini", "old\r\n");
    SimpleProperties p;
    p.rom_folder = "D:\\roms";
    // Only the folder of this path has to exist: it is where the wrapper goes, and no file called
    // zinc is ever made.
    p.emulator = (app.path() / "emu").string() + "/zinc";

    // No wrapper program: nothing copied, and said so.
    WrapperReport r = InstallWrapper(a, "Zinc QUITRUN", p);
    // An empty emulator in the report means that the caller must keep the old path, and not_done
    // holds the reason.
    EXPECT_FALSE(r.emulator);
    ASSERT_EQ(r.not_done.size(), 1u);

    // "MZ" opens every Windows executable, which is how the wrapper is recognised as a program
    // that cannot run here.
    app.Write("Projects/EmulatorTemplates/quitrun.exe", "MZ\x90");
    r = InstallWrapper(a, "Zinc QUITRUN", p);
    EXPECT_FALSE(r.emulator);
    EXPECT_NE(r.Text().find("Windows program"), std::string::npos);

    // A script takes the place of the Windows file, so the same call now goes through.
    app.Write("Projects/EmulatorTemplates/quitrun.exe", "#!/bin/sh\n");
    r = InstallWrapper(a, "Zinc QUITRUN", p);
    ASSERT_TRUE(r.emulator) << r.Text();
    EXPECT_EQ(app.Read("emu/quitrun.ini"), "roms=D:\\roms\r\nagain=D:\\roms\r\n");
    // The settings file that was already there is saved before the new one replaces it.
    EXPECT_EQ(app.Read("emu/quitrun.ini.backup"), "old\r\n");
    EXPECT_EQ(app.Read("emu/quitrun.exe"), "#!/bin/sh\n");
    // A second time keeps the first backup.
    app.Write("emu/quitrun.ini", "changed\r\n");
    // Had the second run made a new backup, "changed" would have replaced "old" and the user's
    // first settings would be lost.
    InstallWrapper(a, "Zinc QUITRUN", p);
    EXPECT_EQ(app.Read("emu/quitrun.ini.backup"), "old\r\n");

    // A relative emulator path or a missing folder is refused.
    for (const char* emulator : {"zinc.exe", "emu\\zinc.exe", "C:\\no\\such\\folder\\zinc.exe"}) {
        p.emulator = emulator;
        r = InstallWrapper(a, "Zinc QUITRUN", p);
        EXPECT_FALSE(r.emulator) << emulator;
        EXPECT_FALSE(r.not_done.empty()) << emulator;
    }
}

} // namespace
} // namespace nivora::studio
