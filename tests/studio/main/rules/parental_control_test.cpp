// Access files, the code capture, the start-up game and the layout store.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/password/password.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/parental_control.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

using nivora::testing::TempDir;

TEST(CodeCaptureTest, TakesOnlyCabinetCharactersUpperCased) {
    CodeCapture capture;
    // The literal is split because a hex escape takes every hex digit after it, so "\xE923" would
    // be one character. The capture keeps a, b, c, the blank, 1 and 2, which fills its six places,
    // and the final 3 is dropped.
    for (char c : std::string("a-b!c\x01 1\xE9" "23")) capture.Type(c);
    EXPECT_TRUE(capture.Done());
    EXPECT_EQ(capture.Code(), "ABC 12");
    EXPECT_FALSE(capture.Type('9'));  // full
    capture.Reset();
    capture.Type('z');
    // One star stands for each character taken and an X for each place still open, so one key
    // after the reset gives one star and five X.
    EXPECT_EQ(capture.Progress(), "*XXXXX");
}

TEST(AccessFile, EnableDisableAndKeep) {
    TempDir d;
    const std::string cfg = (d / "S.CFG").string();
    // Ticked without a code: refused, no file.
    EXPECT_TRUE(ApplyAccess(cfg, true, ReadAccess(cfg), ""));
    EXPECT_FALSE(std::filesystem::exists(d / "S.CFG.access"));

    // A false result means the change was carried out; a true one, as above, carries a refusal.
    EXPECT_FALSE(ApplyAccess(cfg, true, ReadAccess(cfg), "ABC123"));
    const AccessState state = ReadAccess(cfg);
    EXPECT_TRUE(state.enabled);
    // The stored text is a hash, so it has to be checked with Verify and cannot be compared with
    // the typed code.
    EXPECT_TRUE(password::Verify(state.stored, "ABC123"));
    // The comparison is exact, so a single extra bit for the group or for others fails the test.
    EXPECT_EQ(std::filesystem::status(d / "S.CFG.access").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // Confirmed again without a new code: the file stays as it is (not hashed again).
    const std::string before = d.Read("S.CFG.access");
    EXPECT_FALSE(ApplyAccess(cfg, true, state, ""));
    EXPECT_EQ(d.Read("S.CFG.access"), before);

    // A legacy plain file is kept as well.
    d.Write("S.CFG.access", "OLD123\r\n");
    EXPECT_FALSE(ApplyAccess(cfg, true, ReadAccess(cfg), ""));
    EXPECT_EQ(d.Read("S.CFG.access"), "OLD123\r\n");

    // Switching the protection off needs no code and deletes the file, so the file's presence is
    // what marks a screen as protected.
    EXPECT_FALSE(ApplyAccess(cfg, false, ReadAccess(cfg), ""));
    EXPECT_FALSE(std::filesystem::exists(d / "S.CFG.access"));
}

TEST(StartupGameTest, ListsSelectsAndWrites) {
    TempDir d;
    d.Write("roms/PACMAN.zip", "");
    d.Write("roms/galaga.ZIP", "");
    d.Write("roms/readme.txt", "");
    d.Write("roms/bare", "");
    const std::string cfg = (d / "S.CFG").string();
    // The extension and the start game differ in case from the files on disk. Both must still
    // match, while readme.txt and bare are left out.
    d.Write("S.CFG", "ROMDIR=" + (d / "roms").string() + "\r\nROMEXTENSION=ZIP\r\nSTARTGAME=pacman\r\nRANDOMSTART=YES\r\n");
    StartupGame game = LoadStartupGame(cfg);
    // The order ignores case: by plain byte values "PACMAN.zip" would come before "galaga.ZIP",
    // and the selected index below would be 0.
    EXPECT_EQ(game.roms, (std::vector<std::string>{"galaga.ZIP", "PACMAN.zip"}));
    EXPECT_EQ(game.selected, 1);
    EXPECT_TRUE(game.random);
    EXPECT_FALSE(game.run_at_start);
    game.run_at_start = true;
    SaveStartupGame(cfg, game);
    const ConfigFile out = ConfigFile::Load(cfg);
    // With an extension configured, the name is saved without it and in the file's own case:
    // "PACMAN.zip" replaces "pacman" as "PACMAN".
    EXPECT_EQ(out.Get("STARTGAME"), "PACMAN");
    EXPECT_EQ(out.Get("RUNGAMEATSTART"), "YES");

    // Without an extension: the files without one, written whole.
    d.Write("S.CFG", "ROMDIR=" + (d / "roms").string() + "\r\nROMEXTENSION=\r\nSTARTGAME=keep\r\n");
    game = LoadStartupGame(cfg);
    EXPECT_EQ(game.roms, (std::vector<std::string>{"bare"}));
    // No file is called "keep", so nothing is selected and -1 marks that.
    EXPECT_EQ(game.selected, -1);
    SaveStartupGame(cfg, game);
    EXPECT_EQ(ConfigFile::Load(cfg).Get("STARTGAME"), "keep");  // no selection keeps the line
    game.selected = 0;
    SaveStartupGame(cfg, game);
    EXPECT_EQ(ConfigFile::Load(cfg).Get("STARTGAME"), "bare");
}

TEST(LayoutStoreTest, NamesAndPreviews) {
    TempDir app;
    app.Write("projects/Layouts/zeta/layout.cfg", "");
    app.Write("projects/Layouts/Alpha/preview.bmp", "BM");
    const std::string a = app.path().string();
    EXPECT_EQ(LayoutNames(a), (std::vector<std::string>{"Alpha", "zeta"}));
    // The folder is joined with backslashes and ends in one, even though the application path
    // comes from the host system.
    EXPECT_EQ(LayoutFolder(a, "zeta"), a + "\\projects\\Layouts\\zeta\\");
    EXPECT_NE(LayoutPreview(a, "Alpha"), "");
    // A layout without preview.bmp gives an empty text, not an error.
    EXPECT_EQ(LayoutPreview(a, "zeta"), "");
}

} // namespace
} // namespace nivora::studio
