/*
 * Checks the manager's two-line settings file, with the LED folder on the first line and the MAME
 * program on the second, and the choice of where the XML listing goes. Each test works in its own
 * temporary folder.
 */
#include "studio/hardware/rules/manager_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/support/temp_dir.h"

namespace nivora::studio::hardware {
namespace {

using nivora::testing::TempDir;

TEST(ManagerSettings, MissingAndShortFilesReadAsEmptyLines) {
    TempDir tmp;
    EXPECT_EQ(LoadManagerSettings(tmp.path().string()), ManagerSettings{});
    tmp.Write("lumatrek.wizcfg", "/leds\r\n");
    EXPECT_EQ(LoadManagerSettings(tmp.path().string()), (ManagerSettings{"/leds", ""}));
    // Position alone gives a line its meaning, and lines after the second are ignored.
    tmp.Write("lumatrek.wizcfg", "/leds\r\n/usr/games/mame\r\nextra\r\n");
    EXPECT_EQ(LoadManagerSettings(tmp.path().string()), (ManagerSettings{"/leds", "/usr/games/mame"}));
}

TEST(ManagerSettings, SavingWritesTwoCrLfLinesAlsoWhenEmpty) {
    TempDir tmp;
    // Empty values still take up their lines; without that, a lone MAME path would be read back as
    // the LED folder.
    SaveManagerSettings(tmp.path().string(), {});
    EXPECT_EQ(tmp.Read("lumatrek.wizcfg"), "\r\n\r\n");
    SaveManagerSettings(tmp.path().string(), {"C:\\Leds", "/opt/mame/mame"});
    EXPECT_EQ(tmp.Read("lumatrek.wizcfg"), "C:\\Leds\r\n/opt/mame/mame\r\n");
}

TEST(ManagerSettings, ListingGoesBesideMameOnlyWhenThatFolderIsWritable) {
    TempDir tmp;
    tmp.Write("mame/mame", "");
    const std::string exe = (tmp / "mame/mame").string();
    EXPECT_EQ(XmlListPathFor(exe), (tmp / "mame/").string() + "NivoraMame.Xml");
    EXPECT_EQ(XmlListPathFor(""), "");
    // Permission bits do not hold root back, so the read-only folder below would still count as
    // writable.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write everywhere";
    ::chmod((tmp / "mame").c_str(), 0555);
    ::setenv("XDG_DATA_HOME", (tmp / "data").c_str(), 1);
    // An EXPECT lets the test continue after a mismatch, so the variable and the folder's mode are
    // still restored.
    EXPECT_EQ(XmlListPathFor(exe), (tmp / "data").string() + "/nivora/NivoraMame.Xml");
    ::unsetenv("XDG_DATA_HOME");
    ::chmod((tmp / "mame").c_str(), 0755);
}

} // namespace
} // namespace nivora::studio::hardware
