/*
 * Runs the display sink against the global g_DxDisplay and reads pixels back from its 16-bit back
 * surface. The fixture brings up a cleared 320 by 240 display, saves a white BMP in a temporary
 * folder and releases the display after the test. One test checks opaque, blended and clipped
 * drawing; the other gives the sink missing files, turned text and rectangles that start off the
 * surface.
 */
#include <gtest/gtest.h>

#include "frontend/display/dx_display.h"
#include "frontend/lists/text_list_sink.h"
#include "platform/video/image.h"
#include "platform/video/surface.h"
#include "tests/support/temp_dir.h"

namespace {

class DisplaySinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The display is one global, so whatever an earlier test left in it goes before the new
        // size is set.
        g_DxDisplay.ReleaseAll();
        g_DxDisplay.m_nRenderWidth = 320;
        g_DxDisplay.m_nRenderHeight = 240;
        ASSERT_EQ(g_DxDisplay.Init(320, 240, 16, 0), 1);
        g_DxDisplay.Clear(0);
        nivora::video::Surface white(40, 20);
        nivora::video::Fill(white, 0xFFFF);
        path = (dir / "white.bmp").string();
        ASSERT_TRUE(nivora::video::SaveBmp(path, white));
    }
    void TearDown() override { g_DxDisplay.ReleaseAll(); }
    nivora::testing::TempDir dir;
    std::string path;
};

TEST_F(DisplaySinkTest, AlphaOf255DrawsOpaqueAndLessBlends) {
    IListDrawSink& sink = DisplayListSink();
    ListPictureLoad load;
    load.file = path;
    auto picture = sink.LoadPicture(load);
    ASSERT_FALSE(picture->IsLoadFailed());
    EXPECT_EQ(picture->NaturalWidth(), 40);
    picture->Draw(ListPlace{10, 10, 40, 20}, 255);
    EXPECT_EQ(g_DxDisplay.m_pBack->At(20, 15), 0xFFFF);
    picture->Draw(ListPlace{100, 10, 40, 20}, 128);
    // The surface was cleared to 0 and the picture is 0xFFFF, so a real blend must differ from
    // both.
    const std::uint16_t blended = g_DxDisplay.m_pBack->At(110, 15);
    EXPECT_NE(blended, 0xFFFF);
    EXPECT_NE(blended, 0);
    // Partly off the back surface: drawn clipped, nothing written outside.
    picture->Draw(ListPlace{300, 230, 40, 20}, 255);
    picture->Draw(ListPlace{-20, -10, 40, 20}, 128);
    EXPECT_EQ(g_DxDisplay.m_pBack->At(319, 239), 0xFFFF);
}

TEST_F(DisplaySinkTest, MissingPicturesAndTextNeverFail) {
    IListDrawSink& sink = DisplayListSink();
    ListPictureLoad load;
    load.file = (dir / "missing.png").string();
    // A missing file still yields a picture object, so callers ask IsLoadFailed instead of testing
    // for null. OpenVideo differs: it returns null.
    auto picture = sink.LoadPicture(load);
    EXPECT_TRUE(picture->IsLoadFailed());
    picture->WriteText("Pac-Man", ListFont{"Arial", 50, 35, 0, 4, 0}, 0xFFFFFF, 1);
    picture->Draw(ListPlace{0, 0, 320, 50}, 255);
    EXPECT_FALSE(sink.FileExists(dir.path().string()));  // a folder is no file
    EXPECT_TRUE(sink.FileExists(path));
    EXPECT_EQ(sink.OpenVideo((dir / "none.avi").string(), false, -1), nullptr);
    sink.DrawText(ListFont{"Arial", 24, 0, 0, 5, 400}, nivora::video::Rect{0, 100, 320, 140}, "Game One (Japan)",
                  0xFFFFFF, 0);
    sink.DrawText(ListFont{"Arial", 24, 0, 900, 5, 400}, nivora::video::Rect{-50, -50, 10, 10}, "Turned", 0xFFFF, 0);
    EXPECT_GT(sink.MeasureText(ListFont{"Arial", 24, 0, 0, 5, 400}, "Game One "), 0);
}

}  // namespace
