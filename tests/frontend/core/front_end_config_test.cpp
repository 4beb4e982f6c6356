#include "frontend/core/front_end_config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/system/system.h"
#include "tests/support/temp_dir.h"

namespace {

using nivora::testing::ScopedCurrentFolder;
using nivora::testing::TempDir;

// Message boxes are answered by the test and remembered.
class MessageRecorder {
public:
    MessageRecorder() {
        nivora::sys::SetMessageHook([this](std::string_view text, std::string_view, nivora::sys::MessageButtons,
                                           nivora::sys::MessageAnswer answer) {
            texts.emplace_back(text);
            return answer;
        });
    }
    ~MessageRecorder() { nivora::sys::SetMessageHook({}); }
    std::vector<std::string> texts;
};

CFrontEndConfig Parsed(std::string_view text) {
    CFrontEndConfig config("Nivora.cfg");
    config.ParseConfigText(text);
    return config;
}

TEST(ConfigReader, FolderKeysAlwaysGetABackslash) {
    EXPECT_EQ(Parsed("ROMDIR=C:\\Games").m_strRomDir, "C:\\Games\\");
    EXPECT_EQ(Parsed("ROMDIR=C:\\Games\\").m_strRomDir, "C:\\Games\\\\");
    EXPECT_EQ(Parsed("ROMDIR=").m_strRomDir, "\\");
    const auto layout = Parsed("TEMPLATEDIR=Layouts\\Neon");
    EXPECT_EQ(layout.m_strTemplateDir, "Layouts\\Neon\\");
    EXPECT_EQ(layout.m_strLayoutDir, "Layouts\\Neon\\");
}

TEST(ConfigReader, KeysIgnoreCaseButNotBlanks) {
    EXPECT_EQ(Parsed("romdir=a").m_strRomDir, "a\\");
    EXPECT_EQ(Parsed("RomDir=a").m_strRomDir, "a\\");
    const auto blank = Parsed("ROMDIR =a");
    EXPECT_EQ(blank.m_strRomDir, "C:\\Mame\\ROMS\\");
    ASSERT_EQ(blank.m_Exceptions.size(), 1u);
    EXPECT_EQ(blank.m_Exceptions[0].name, "ROMDIR ");
    EXPECT_EQ(blank.m_Exceptions[0].command, "a");
}

TEST(ConfigReader, ValuesAreStoredAsWritten) {
    EXPECT_EQ(Parsed("SORTED=yes").m_bSorted, "yes");
    EXPECT_EQ(Parsed("SORTED").m_bSorted, "SORTED");
    EXPECT_EQ(Parsed("COMMANDLINE=-rompath=[ROMDIR] -x=1").m_strCommandLine, "-rompath=[ROMDIR] -x=1");
    EXPECT_EQ(Parsed("SLOWDOWN=3 minutes").m_nSlowDown, 3);
    EXPECT_EQ(Parsed("SLOWDOWN=abc").m_nSlowDown, 0);
    EXPECT_EQ(Parsed("SLOWDOWN=-5").m_nSlowDown, -5);
    EXPECT_EQ(Parsed("SNAPDIR=a\r\nSNAPDIR=b").m_strSnapDir, "b\\");
    EXPECT_EQ(Parsed("EXT=zip\nEXT=7z\rEXT=rar").m_vecExtensions, (std::vector<std::string>{"zip", "7z", "rar"}));
}

TEST(ConfigReader, UnknownLinesArePerGameCommands) {
    const auto config = Parsed(
        "pacman=pac.exe first\r\n"
        "PACMAN=pac.exe second\r\n"
        " //not a comment\r\n"
        "//a comment\r\n"
        "galaga\r\n"
        "HIDEVERSION=YES\r\n");
    EXPECT_EQ(config.FindException("PacMan"), "pac.exe first");
    EXPECT_EQ(config.FindException("galaga"), "galaga");
    EXPECT_EQ(config.FindException(" //NOT A COMMENT"), " //not a comment");
    EXPECT_EQ(config.FindException("HIDEVERSION"), "YES") << "HIDEVERSION is read from the global file only";
    EXPECT_EQ(config.m_bHideVersion, "NO");
    EXPECT_EQ(config.FindException("dkong"), "NOT_FOUND");
}

TEST(ConfigReader, GlobalFileSetsOnlyGlobalKeys) {
    CFrontEndConfig config("Nivora.cfg");
    config.ParseConfigText("EXT=zip\r\nPASSWORD=SCREEN\r\nMAMEEXE=screen.exe");
    config.ParseGlobalText("EXT=7z\r\nPASSWORD=GLOBAL\r\nMAMEEXE=global.exe\r\nHIDEVERSION=YES\r\nCREDITS=YES");
    EXPECT_EQ(config.m_vecExtensions, std::vector<std::string>{"zip"});
    EXPECT_EQ(config.m_strPassword, "GLOBAL");
    EXPECT_EQ(config.m_strEmulatorExe, "screen.exe");
    EXPECT_EQ(config.m_bHideVersion, "YES");
    EXPECT_EQ(config.m_bCredits, "YES");
    EXPECT_EQ(config.FindException("EXT"), "7z");
    EXPECT_EQ(config.FindException("MAMEEXE"), "global.exe");
}

TEST(ConfigReader, ResetsEmptyThePerGameCommandsOfTheScreenLeft) {
    CFrontEndConfig config("Nivora.cfg");
    config.ParseConfigText("pacman=screen A\r\ngalaga=screen A");
    config.SetDefaults();
    config.ParseConfigText("galaga=screen B");
    EXPECT_EQ(config.FindException("pacman"), "NOT_FOUND");
    EXPECT_EQ(config.FindException("galaga"), "screen B");
    EXPECT_EQ(config.m_Exceptions.size(), 1u) << "the table does not grow with every activation";
    config.ResetFileDefaults();
    EXPECT_TRUE(config.m_Exceptions.empty());
}

TEST(ConfigReader, ResetClassesDecideWhatSurvives) {
    CFrontEndConfig config("Nivora.cfg");
    config.ParseConfigText(
        "TEMPLATEDIR=Neon\r\nDICTIONNARY=titles.txt\r\nCUSTOM1COMMAND=notepad\r\nLEDWIZSCREENSAVERDELAYLOW=7\r\n"
        "ROMDIR=roms\r\nCONFIGNAME=Arcade");
    config.ResetFileDefaults();
    EXPECT_EQ(config.m_strDictionaryFile, "titles.txt");
    EXPECT_EQ(config.m_nLedWizScreenSaverDelayLow, 7);
    EXPECT_EQ(config.m_strRomDir, "C:\\Mame\\ROMS\\");
    config.SetDefaults();
    EXPECT_EQ(config.m_strDictionaryFile, "");
    EXPECT_EQ(config.m_nLedWizScreenSaverDelayLow, 100);
    EXPECT_EQ(config.m_strTemplateDir, "Neon\\") << "the layout folder is never reset";
    EXPECT_EQ(config.m_strLayoutDir, "Neon\\");
    EXPECT_EQ(config.m_strCustom1Command, "notepad");
    EXPECT_EQ(config.m_strConfigName, "Arcade");
}

TEST(ConfigReader, ByteLevelInputNeverBreaksTheReader) {
    const std::string long_value(1 << 20, 'x');
    EXPECT_EQ(Parsed("STARTGAME=" + long_value).m_strStartGame, long_value);
    EXPECT_EQ(Parsed("").m_Exceptions.size(), 0u);
    EXPECT_EQ(Parsed("STARTGAME=last line without end").m_strStartGame, "last line without end");
    EXPECT_EQ(Parsed("STARTGAME=caf\xe9\r\n").m_strStartGame, "caf\xe9");
    const auto blank_lines = Parsed("\r\n\r\n");
    ASSERT_EQ(blank_lines.m_Exceptions.size(), 2u);
    EXPECT_EQ(blank_lines.m_Exceptions[0].name, "");
}

class ConfigFiles : public ::testing::Test {
protected:
    TempDir dir;
    ScopedCurrentFolder cwd{dir.path()};
    MessageRecorder messages;
};

TEST_F(ConfigFiles, ReadsTheScreenFileAndItsExceptionFile) {
    dir.Write("Arcade.LIST.CFG", "ROMDIR=roms\r\nEXT=zip\r\nEXCEPTIONFILE=more.txt\r\npacman=from screen\r\n");
    dir.Write("more.txt", "//comment\r\nROMDIR=inside\r\npacman=from exception file\r\ngalaga=g.exe\r\n");
    CFrontEndConfig config("Nivora.cfg");
    config.m_vecExtensions = {"old"};
    config.m_strFileName = "arcade.list.cfg";  // names match without regard to case
    ASSERT_EQ(config.ReadConfigFile(), 1);
    EXPECT_EQ(config.m_strRomDir, "roms\\");
    EXPECT_EQ(config.m_vecExtensions, std::vector<std::string>{"zip"});
    EXPECT_EQ(config.FindException("pacman"), "from screen");
    EXPECT_EQ(config.FindException("galaga"), "g.exe");
    EXPECT_EQ(config.FindException("ROMDIR"), "inside");
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(ConfigFiles, ShortExceptionFileNamesAreIgnored) {
    dir.Write("A.CFG", "EXCEPTIONFILE=ab\r\n");
    dir.Write("ab", "pacman=x\r\n");
    CFrontEndConfig config("A.CFG");
    ASSERT_EQ(config.ReadConfigFile(), 1);
    EXPECT_EQ(config.FindException("pacman"), "NOT_FOUND");
}

TEST_F(ConfigFiles, MissingFilesAreReportedAndFoldersAreNotFiles) {
    dir.MakeFolder("Folder.cfg");
    for (const char* name : {"Missing.cfg", "Folder.cfg"}) {
        messages.texts.clear();
        CFrontEndConfig config(name);
        config.m_vecExtensions = {"zip"};
        config.m_strRomDir = "kept";
        EXPECT_EQ(config.ReadConfigFile(), 0) << name;
        EXPECT_TRUE(config.m_vecExtensions.empty());
        EXPECT_EQ(config.m_strRomDir, "kept");
        ASSERT_EQ(messages.texts.size(), 1u);
        EXPECT_EQ(messages.texts[0],
                  std::filesystem::current_path().string() + "\\" + name + " does not exist. \r\n Use NivoraManager.exe.");
    }
    CFrontEndConfig config("Nivora.cfg");
    EXPECT_EQ(config.ReadGlobalFile("NivoraGlobal.cfg"), 0);
    EXPECT_NE(messages.texts.back().find("NivoraGlobal.cfg does not exist."), std::string::npos);
}

TEST_F(ConfigFiles, SingleValueReaders) {
    dir.Write("config.nivora", "ConfigName=first\r\n//ConfigName=comment\r\nCONFIGNAME=Projects\\Demo\\Demo.SELECTOR.CFG");
    dir.Write("empty.nivora", "");
    dir.Write("$run$_Calc.LIST.CFG", "RUN=calc.exe\r\nRUN=xcalc -a\r\nROMDIR=x\r\n");
    dir.Write("entry.cfg", "snapdir=first\r\nSNAPDIR=second\r\n");
    dir.Write("A.cfg.access", "line1\r\n//1234\r\n");
    dir.Write("script.vbs", "Sub A\r\nEnd Sub");

    CFrontEndConfig config("Nivora.cfg");
    EXPECT_EQ(config.ReadStartConfigName("config.nivora"), 1);
    EXPECT_EQ(config.m_strConfigFile, "Projects\\Demo\\Demo.SELECTOR.CFG");
    config.m_strConfigFile = "kept";
    EXPECT_EQ(config.ReadStartConfigName("empty.nivora"), 1);
    EXPECT_EQ(config.m_strConfigFile, "kept");
    EXPECT_EQ(config.ReadStartConfigName("missing.nivora"), 0);
    EXPECT_EQ(config.m_strConfigFile, "Nivora.cfg");

    EXPECT_EQ(config.ReadRunEntry("$run$_Calc.LIST.CFG"), "xcalc -a");
    EXPECT_EQ(config.ReadRunEntry("missing"), "");
    EXPECT_EQ(config.ReadNamedValue("entry.cfg", "SNAPDIR"), "first");
    EXPECT_EQ(config.ReadNamedValue("entry.cfg", "ROMDIR"), "");
    EXPECT_EQ(config.ReadLastLine("A.cfg.access"), "//1234");
    EXPECT_EQ(config.ReadLastLine("empty.nivora"), "");
    EXPECT_EQ(config.ReadTextFile("script.vbs"), "Sub A\r\nEnd Sub\r\n");
    EXPECT_EQ(config.ReadTextFile("missing"), "");
    EXPECT_TRUE(messages.texts.empty()) << "only the screen and global readers report a missing file";
}

TEST_F(ConfigFiles, SetFileNameReadsInPlaceWithoutTheGlobalKeys) {
    dir.Write("entry.cfg", "ROMDIR=entry\r\n");
    CFrontEndConfig config("Nivora.cfg");
    config.ParseConfigText("ROMDIR=screen\r\nCOMMANDLINE=-screen\r\nNOWRITE=YES");
    config.SetFileName("entry.cfg");
    ASSERT_EQ(config.ReadConfigFile(), 1);
    EXPECT_EQ(config.m_strRomDir, "entry\\");
    EXPECT_EQ(config.m_strCommandLine, "-screen");
    EXPECT_EQ(config.m_bNoWrite, "YES");
}

TEST_F(ConfigFiles, KeyFile) {
    dir.Write("Nivorafe.key", "UP=104\r\ndown=98\r\nESCAPE =1\r\nESCAPE=9\r\nESCAPE=10\r\nJUMP=5\r\nF11=abc\r\n");
    CFrontEndConfig config("Nivora.cfg");
    EXPECT_EQ(config.ReadKeyFile("NIVORAFE.KEY"), 1);
    EXPECT_EQ(config.m_KeyMap[KEY_UP], 104);
    EXPECT_EQ(config.m_KeyMap[KEY_DOWN], 98);
    EXPECT_EQ(config.m_KeyMap[KEY_ESCAPE], 10);
    EXPECT_EQ(config.m_KeyMap[KEY_F11], 0) << "a value that is no number leaves a dead control";
    EXPECT_EQ(config.m_KeyMap[KEY_LEFT], 37);
    EXPECT_EQ(config.m_KeyMap[KEY_PLAYER1_BT1], 17);

    // A remapped cabinet keeps its keys across activations, so the video screen savers and the intro,
    // which test the record's key map, still stop on the cabinet's own controls.
    config.SetDefaults();
    config.ResetFileDefaults();
    EXPECT_EQ(config.m_KeyMap[KEY_DOWN], 98);

    CFrontEndConfig untouched("Nivora.cfg");
    EXPECT_EQ(untouched.ReadKeyFile("missing.key"), 0);
    EXPECT_EQ(untouched.m_KeyMap[KEY_DOWN], 40);
}

}  // namespace
