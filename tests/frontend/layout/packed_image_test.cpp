#include "frontend/display/packed_image.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/frontend/layout/test_layouts.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace nivora::layout;
using nivora::testing::LayoutFixture;
using nivora::testing::TempDir;

const std::string kPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
const std::string kJpeg("\xFF\xD8\xFF\xE0\0\x10JFIF", 10);

TEST(PackedImage, TheAmountFollowsFromThePictureSignature) {
    struct Case {
        std::string picture;
        std::size_t keep;  // bytes of the packed file kept (a truncated file)
        std::optional<std::uint8_t> amount;
    };
    for (const Case& c : {Case{kPng, 16, 77}, Case{kPng, 16, 0}, Case{kPng, 16, 255}, Case{kPng, 3, 200},
                          Case{kJpeg, 10, 1}, Case{"GIF89a...", 9, 130}, Case{"BMxxxx", 6, 9},
                          Case{kPng, 1, std::nullopt}, Case{"", 0, std::nullopt}}) {
        SCOPED_TRACE(testing::Message() << c.picture.substr(0, 3) << " " << c.keep);
        const std::string packed = PackBytes(c.picture, c.amount.value_or(5)).substr(0, c.keep);
        EXPECT_EQ(FindPackedAmount(packed), c.amount);
        if (c.amount) {
            EXPECT_EQ(UnpackLayoutImageBytes(packed).bytes, c.picture.substr(0, c.keep));
        }
    }
    EXPECT_EQ(FindPackedAmount("not a picture at all"), std::nullopt);
}

TEST(PackedImage, EditorPackedFixturesUnpackWithoutBeingToldTheAmount) {
    const std::string picture = LayoutFixture("layout_picture.png");
    ASSERT_FALSE(picture.empty());
    const auto whole = UnpackLayoutImageBytes(LayoutFixture("Layout_amount_77.niv"));
    EXPECT_EQ(whole.amount, 77);
    EXPECT_EQ(whole.bytes, picture);
    const auto truncated = UnpackLayoutImageBytes(LayoutFixture("Layout_truncated_amount_200.niv"));
    EXPECT_EQ(truncated.amount, 200);
    EXPECT_EQ(truncated.bytes, picture.substr(0, 5));
}

TEST(PackedImage, LargePicturesRoundTrip) {
    std::string picture = kPng;
    for (int i = 0; i < 4097; ++i) picture.push_back(static_cast<char>(i * 7));
    EXPECT_EQ(UnpackLayoutImageBytes(PackBytes(picture)).bytes, picture);
}

class PackedLayoutFolder : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnpackedLayoutImages.Clear();
        g_bLayoutImagesUnpacked = false;
    }
    void TearDown() override { g_UnpackedLayoutImages.Clear(); }
    std::string Dir() const { return dir.path().string() + "\\"; }
    TempDir dir;
};

TEST_F(PackedLayoutFolder, UnpacksIntoMemoryAndNeverTouchesTheOwnersFiles) {
    const std::string packed_picture = kPng + "packed";
    dir.Write("layout.NIV", PackBytes(packed_picture, 33));
    dir.Write("Layout.png", "the owner's own picture");
    dir.Write("Custom0.niv", "");  // an empty packed file gives an empty picture
    EXPECT_EQ(UnpackLayoutImages(Dir()), 1);
    EXPECT_TRUE(g_bLayoutImagesUnpacked);
    EXPECT_EQ(g_UnpackedLayoutImages.Count(), 2u);
    EXPECT_EQ(ReadLayoutPicture(Dir() + "LAYOUT.png"), packed_picture);
    EXPECT_EQ(ReadLayoutPicture(Dir() + "Custom0.png"), "");
    EXPECT_TRUE(LayoutPictureExists(Dir() + "custom0.png"));
    EXPECT_FALSE(LayoutPictureExists(Dir() + "Custom4.png"));

    DeleteUnpackedLayoutImages(Dir());
    EXPECT_EQ(dir.Read("Layout.png"), "the owner's own picture");
    EXPECT_EQ(ReadLayoutPicture(Dir() + "Layout.png"), "the owner's own picture");
    EXPECT_FALSE(std::filesystem::exists(dir / "Custom0.png"));
    EXPECT_EQ(ReadLayoutPicture(Dir() + "Custom0.png"), std::nullopt);
    EXPECT_EQ(ReadLayoutPicture(""), std::nullopt);
}

TEST_F(PackedLayoutFolder, AReadOnlyFolderIsNoObstacle) {
    dir.Write("MissingCustom2.niv", PackBytes(kPng, 4));
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(UnpackLayoutImages(Dir()), 1);
    EXPECT_EQ(ReadLayoutPicture(Dir() + "MissingCustom2.png"), kPng);
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
}

TEST_F(PackedLayoutFolder, ForgettingTheFolderLeftKeepsTheOneEntered) {
    dir.Write("old/Layout.niv", PackBytes(kPng + "old", 1));
    dir.Write("new/Layout.niv", PackBytes(kPng + "new", 2));
    UnpackLayoutImages(Dir() + "old\\");
    UnpackLayoutImages(Dir() + "new\\");  // the next screen's layout is read first...
    DeleteUnpackedLayoutImages(Dir() + "OLD");  // ...then the previous folder's pictures go
    EXPECT_EQ(ReadLayoutPicture(Dir() + "new\\Layout.png"), kPng + "new");
    EXPECT_EQ(ReadLayoutPicture(Dir() + "old\\Layout.png"), std::nullopt);
    EXPECT_EQ(ReadLayoutPicture(Dir() + "new/layout.png"), kPng + "new");
}

TEST_F(PackedLayoutFolder, AFolderWithoutPackedPicturesUnpacksNothing) {
    dir.Write("Layout.png", "x");
    EXPECT_EQ(UnpackLayoutImages(Dir()), 1);
    EXPECT_FALSE(g_bLayoutImagesUnpacked);
    EXPECT_EQ(g_UnpackedLayoutImages.Count(), 0u);
}

}  // namespace

#include "frontend/display/dx_display.h"
#include "frontend/display/sprite.h"
#include "platform/video/image.h"

namespace {

TEST_F(PackedLayoutFolder, SpritesShowTheUnpackedPicture) {
    nivora::video::Surface red(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) red.At(x, y) = nivora::video::Rgb565::FromRgb(255, 0, 0).value;
    const std::string bmp = nivora::video::EncodeBmp(red);
    dir.Write("Layout.niv", PackBytes(bmp, 77));
    ASSERT_EQ(UnpackLayoutImages(Dir()), 1);
    SurfaceMaker maker;
    CSprite sprite;
    sprite.m_pDirectDraw = &maker;
    EXPECT_EQ(sprite.LoadImage(Dir() + "Layout.png"), 1);
    EXPECT_EQ(sprite.m_nImageWidth, 4);
    EXPECT_FALSE(sprite.IsLoadFailed()) << "no Layout.png is on disk: the picture comes from the packed file";
}

}  // namespace
