// The screen check's report over fixture folders, with plain and protected layouts.
#include <gtest/gtest.h>

#include <filesystem>

#include "studio/main/rules/screen_check.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

using nivora::testing::TempDir;

// Each line after the header raised by an amount of its own, as the layout editor stores it.
std::string Protected(const std::vector<std::string>& lines) {
    // The header stays readable, since it is what tells a reader that the lines after it are
    // raised.
    std::string out = "TAL=01\r\n";
    unsigned amount = 7;
    for (const auto& line : lines) {
        // The character goes through unsigned char first, so bytes above 127 are not sign-extended
        // before the addition. The sum is then cut back to one byte.
        for (char c : line) out += static_cast<char>(static_cast<unsigned char>(c) + amount);
        out += "\r\n";
        // The amount changes from line to line as 7, 10, 13, 3, 6 and so on, and stays between 3
        // and 15. A reader has to work out each line separately; the line ends are not raised.
        amount = amount % 13 + 3;
    }
    return out;
}

// The leading colons are needed: inside nivora, a bare "testing" would find nivora::testing, which
// holds the temporary folder helper.
class ScreenCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        d.MakeFolder("roms");
        d.Write("roms/pacman.ZIP", "");
        d.MakeFolder("snaps");
        d.Write("snaps/pacman.png", "");
        d.MakeFolder("video");
        d.Write("video/pacman.avi", "");
        // This folder stays empty, so the tests can tell a folder without pictures from one that
        // does not exist.
        d.MakeFolder("marquees");
        d.Write("emu/mame", "#!/bin/sh\n");
        // The script gets its execute permission here, so it can pass for a program that starts.
        std::filesystem::permissions(d / "emu/mame", std::filesystem::perms::owner_all);
    }
    std::string P(const char* relative) const { return (d / relative).string(); }
    void Screen(const std::string& layout_text, const std::string& emulator) {
        d.Write("layout/layout.cfg", layout_text);
        // CUSTOMDIR1 names a folder that is never made, and no custom video folder is written at
        // all, so a layout showing custom 1 yields two errors, the second with an empty path.
        d.Write("S.CFG", "TEMPLATEDIR=" + P("layout") + "\\\r\nMAMEEXE=" + emulator + "\r\nROMDIR=" + P("roms") +
                             "\r\nROMEXTENSION=zip\r\nSNAPEXTENSION=PNG\r\nSNAPDIR=" + P("snaps") + "\r\nSNAPVIDEODIR=" +
                             P("video") + "\r\nMARQUEEDIR=" + P("marquees") + "\r\nCUSTOMDIR1=" + P("nothere") + "\r\n");
    }
    std::vector<std::string> Check() const { return CheckScreen(P("S.CFG"), d.path().string(), P("app")); }
    TempDir d;
};

TEST_F(ScreenCheckTest, PlainLayout) {
    // Blanks around the line and upper case do not stop SNAP_VISIBLE from counting. The blank
    // before the equals sign in the custom1 line does, so its missing folder is not reported.
    Screen("  SNAP_VISIBLE=-1 \r\nmarquee_visible=-1\r\ncustom1_visible = -1\r\nlist_visible=0\r\n",
           P("emu") + "\\MAME.exe");
    // "MAME.exe" is found although the file is called "mame", so neither the case nor the .exe
    // ending has to match. The report still shows the path as configured.
    EXPECT_EQ(Check(), (std::vector<std::string>{
                           "S: Emulator found :" + P("emu") + "\\MAME.exe",
                           "S: Roms Found in " + P("roms"),
                           "S: Snaps Found in " + P("snaps"),
                           "W: No Marquee Found in " + P("marquees"),
                           "S: Video Found for Snap in " + P("video"),
                       }));
}

TEST_F(ScreenCheckTest, ProtectedLayout) {
    // These lines are raised by 7, 10 and 13. Snap is hidden, so neither the snap folder nor its
    // video is checked, although both hold files.
    Screen(Protected({"snap_visible=0", "custom1_visible=-1", "marquee_visible=-1"}), "");
    EXPECT_EQ(Check(), (std::vector<std::string>{
                           "E: Emulator not found : ",
                           "S: Roms Found in " + P("roms"),
                           "W: No Marquee Found in " + P("marquees"),
                           "E: Directory for custom 1 does not exists : " + P("nothere"),
                           "E: Directory for custom1 video does not exists : ",
                       }));
}

TEST_F(ScreenCheckTest, MissingLayoutAndEmptyRomFolder) {
    d.Write("S.CFG", "TEMPLATEDIR=" + P("none") + "\r\nROMDIR=" + P("marquees") + "\r\nROMEXTENSION=ZIP\r\nMAMEEXE=" +
                         P("emu") + "\\nothing\r\n");
    // A missing layout does not stop the check: the emulator and the ROM folder are still
    // reported, and the layout adds a warning.
    const auto report = Check();
    ASSERT_EQ(report.size(), 3u);
    EXPECT_EQ(report[0], "E: Emulator not found : " + P("emu") + "\\nothing");
    EXPECT_EQ(report[1], "E: No Rom Found in " + P("marquees"));
    EXPECT_TRUE(report[2].starts_with("W: ")) << report[2];
    // The last line gets its line end too.
    EXPECT_EQ(ReportText({"a", "b"}), "a\r\nb\r\n");
}

TEST(VisibleZonesTest, HeaderAndFirstLineAreReadPlain) {
    TempDir d;
    // The zone comes before the header and still has to count. The eight characters cut off are
    // Protected's own header, "TAL=01" with its line end, which leaves one raised line that names
    // no zone.
    d.Write("l.cfg", "list_visible=-1\r\ntal = 1\r\n" + Protected({"x"}).substr(8));
    const VisibleZones z = FindVisibleZones((d / "l.cfg").string());
    EXPECT_TRUE(z.layout_found);
    EXPECT_TRUE(z.list);
    EXPECT_FALSE(z.snap);
}

} // namespace
} // namespace nivora::studio
