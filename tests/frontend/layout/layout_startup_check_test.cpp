#include "frontend/display/layout_startup_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/display/layout_fields.h"
#include "frontend/display/packed_image.h"
#include "platform/system/system.h"
#include "tests/support/temp_dir.h"

namespace {

using nivora::testing::TempDir;

class StartupCheck : public ::testing::Test {
protected:
    void SetUp() override {
        nivora::sys::SetMessageHook([this](std::string_view text, std::string_view, nivora::sys::MessageButtons,
                                           nivora::sys::MessageAnswer answer) {
            messages.emplace_back(text);
            return answer;
        });
        g_bCursorShown = false;
        settings.layout_dir = dir.path().string() + "\\layout\\";
        settings.metadata_dir = dir.path().string() + "\\meta\\";
        dir.MakeFolder("layout");
        dir.MakeFolder("meta");
    }
    void TearDown() override {
        nivora::sys::SetMessageHook({});
        g_UnpackedLayoutImages.Clear();
    }
    // Everything a default fixed-key layout needs, names in the case owners' folders often have.
    void WriteComplete() {
        dir.Write("meta/fulllist.TXT", "");
        dir.Write("layout/layout.PNG", "");
        dir.Write("layout/MissingMarquee.png", "");
        dir.Write("layout/selection.png", "");
        dir.Write("layout/MISSINGSNAPSHOT.PNG", "");
        dir.Write("layout/layout.cfg", "");
    }
    int Check() {
        return CheckStartupFiles(layout, settings, [this] { ++cursor_shown; });
    }

    TempDir dir;
    StartupCheckSettings settings;
    CLayoutFileFields layout;
    std::vector<std::string> messages;
    int cursor_shown = 0;
};

TEST_F(StartupCheck, NothingMissingShowsNothing) {
    WriteComplete();
    EXPECT_EQ(Check(), 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(cursor_shown, 0);
}

TEST_F(StartupCheck, EveryMissingFileIsListedInOneMessage) {
    layout.m_bListTxtVisible = "YES";
    layout.m_bCustom1Visible = "YES";
    layout.m_bCustom3Visible = "YES";
    settings.screensaver = "YES";
    settings.screensaver_dir = dir.path().string() + "\\saver\\";
    settings.screensaver_extension = "png";
    dir.Write("saver/shot.jpg", "");
    dir.Write("layout/custom3.NIV", "");
    EXPECT_EQ(Check(), 0);
    ASSERT_EQ(messages.size(), 1u);
    const std::string& L = settings.layout_dir;
    EXPECT_EQ(messages[0], settings.metadata_dir + "FullList.txt does not exist.\r\n" +  //
                               L + "Layout.png does not exist.\r\n" +                     //
                               L + "missingMarquee.png does not exist.\r\n" +             //
                               L + "Selection.png does not exist.\r\n" +                  //
                               L + "missingSnapShot.png does not exist.\r\n" +            //
                               L + "ListSelection.png does not exist.\r\n" +              //
                               L + "ListBkGround.png does not exist.\r\n" +               //
                               L + "MissingCustom1.png does not exist.\r\n" +             //
                               L + "Layout.Cfg does not exist.\r\n" +                     //
                               settings.screensaver_dir + " no Picture found.\r\n" +
                               "Please check your Config File using NivoraManager.exe.");
    EXPECT_EQ(cursor_shown, 1);
    EXPECT_TRUE(g_bCursorShown);
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(cursor_shown, 1);  // shown once
}

TEST_F(StartupCheck, PackedPicturesStandInForTheirPngs) {
    WriteComplete();
    std::filesystem::remove(dir / "layout/layout.PNG");
    const std::string png("\x89PNG\r\n\x1a\n", 8);
    dir.Write("layout/Layout.niv", nivora::layout::PackBytes(png, 21));
    dir.Write("layout/MissingCustom1.niv", nivora::layout::PackBytes(png + "1", 21));
    layout.m_bCustom4Visible = "YES";
    dir.Write("layout/Custom4.niv", nivora::layout::PackBytes(png + "4", 99));
    EXPECT_EQ(Check(), 1);
    EXPECT_TRUE(g_bLayoutImagesUnpacked);
    EXPECT_EQ(ReadLayoutPicture(settings.layout_dir + "Layout.png"), png);
    EXPECT_EQ(ReadLayoutPicture(settings.layout_dir + "Custom4.png"), png + "4");
    // Custom picture 1 is hidden: its packed picture is left alone.
    EXPECT_EQ(ReadLayoutPicture(settings.layout_dir + "MissingCustom1.png"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(dir / "layout/Layout.png"));
}

TEST(FileExistsTest, EmptyPathsAndFoldersAreNoFiles) {
    TempDir dir;
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists(dir.path().string()));
    dir.Write("Layout.Cfg", "");
    EXPECT_TRUE(FileExists(dir.path().string() + "\\layout.cfg"));
}

}  // namespace
