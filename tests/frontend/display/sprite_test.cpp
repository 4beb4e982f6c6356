#include "frontend/display/sprite.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/system/system.h"
#include "platform/video/image.h"
#include "tests/support/temp_dir.h"

using nivora::video::Rect;
using nivora::video::Surface;

namespace {

// Pixel values 100 x row + column + 1, so every pixel names its place.
Surface Numbered(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.At(x, y) = static_cast<std::uint16_t>(100 * y + x + 1);
    return s;
}

class SpriteTest : public ::testing::Test {
protected:
    SpriteTest() : here_(dir_.path()) {}
    void SavePicture(const char* name, const Surface& s) { ASSERT_TRUE(nivora::video::SaveBmp(name, s)); }

    nivora::testing::TempDir dir_;
    nivora::testing::ScopedCurrentFolder here_;
    SurfaceMaker maker_;
    Surface back_{64, 48};
};

TEST_F(SpriteTest, LoadCopiesThePictureAndPlacesItAtItsSize) {
    SavePicture("pic.bmp", Numbered(5, 3));
    CSprite s;
    s.Create(&maker_, "pic.bmp", &back_, nullptr, false);
    EXPECT_FALSE(s.IsLoadFailed());
    EXPECT_EQ(s.m_bLoaded, 1);
    EXPECT_EQ(s.m_rcSource, (Rect{0, 0, 5, 3}));
    EXPECT_EQ((std::pair{s.m_nPlaceWidth, s.m_nPlaceHeight}), (std::pair{5, 3}));
    EXPECT_EQ(s.m_pDDSurface->At(4, 2), 205);
}

TEST_F(SpriteTest, FixedSizeCropsOrPadsFromTheTopLeft) {
    SavePicture("small.bmp", Numbered(32, 24));
    SavePicture("large.bmp", Numbered(80, 60));
    for (const char* name : {"small.bmp", "large.bmp"}) {
        CSprite s;
        s.m_bFixedSize = 1;
        s.m_nFixedWidth = 64;
        s.m_nFixedHeight = 48;
        s.Create(&maker_, name, &back_, nullptr, false);
        ASSERT_TRUE(s.m_pDDSurface);
        const Surface& img = *s.m_pDDSurface;
        EXPECT_EQ(img.Width(), 64);
        EXPECT_EQ(img.At(31, 23), 100 * 23 + 32);
        EXPECT_EQ(img.At(40, 30), name[0] == 's' ? 0 : 100 * 30 + 41) << name;  // padding is black
    }
}

TEST_F(SpriteTest, ReadsOnlyThePartOfThePictureThatExists) {
    // A source origin and size reaching past the picture's edges: the rest stays black.
    SavePicture("pic.bmp", Numbered(10, 8));
    CSprite s;
    s.m_pDirectDraw = &maker_;
    s.m_nImageWidth = 6;
    s.m_nImageHeight = 6;
    s.m_nSrcX = 7;
    s.m_nSrcY = -2;
    ASSERT_EQ(s.LoadImage("pic.bmp"), 1);
    const Surface& img = *s.m_pDDSurface;
    EXPECT_EQ(img.At(0, 0), 0);          // above the picture
    EXPECT_EQ(img.At(0, 2), 8);          // picture (7, 0)
    EXPECT_EQ(img.At(2, 5), 300 + 10);   // picture (9, 3)
    EXPECT_EQ(img.At(3, 5), 0);          // right of the picture
}

TEST_F(SpriteTest, FrameSurroundsTheTopLeftOfThePicture) {
    SavePicture("pic.bmp", Numbered(100, 50));
    CSprite s;
    s.m_bFrame = 1;
    s.m_clrFrame = 0x0000FF;  // red
    s.m_nFrameWidth = 5;
    s.Create(&maker_, "pic.bmp", &back_, nullptr, false);
    const Surface& img = *s.m_pDDSurface;
    EXPECT_EQ(img.At(0, 0), 0xF800);
    EXPECT_EQ(img.At(4, 25), 0xF800);
    EXPECT_EQ(img.At(95, 45), 0xF800);
    EXPECT_EQ(img.At(5, 5), 1);                   // picture (0, 0)
    EXPECT_EQ(img.At(94, 44), 100 * 39 + 89 + 1);  // picture (89, 39): its top-left 90 x 40
}

TEST_F(SpriteTest, MissingPictureGivesTheNamedPlaceholder) {
    std::string named;
    CSprite::SetPlaceholderTextHook([&](Surface&, const Rect& r, const std::string& text) {
        named = text;
        EXPECT_EQ(r, (Rect{0, 0, 320, 50}));
    });
    CSprite s;
    s.Create(&maker_, "nothere.png", &back_, nullptr, false);
    CSprite::SetPlaceholderTextHook({});
    EXPECT_TRUE(s.IsLoadFailed());
    ASSERT_TRUE(s.m_pDDSurface);
    EXPECT_EQ(s.m_pDDSurface->Width(), 320);
    EXPECT_EQ(s.m_pDDSurface->Height(), 50);
    EXPECT_EQ(s.m_pDDSurface->At(0, 0), 0);        // black frame
    EXPECT_EQ(s.m_pDDSurface->At(10, 10), 0xFFFF);  // white inside
    EXPECT_EQ(named, "nothere.png");
}

TEST_F(SpriteTest, DrawsNothingWithoutAnImageSurface) {
    CSprite s;
    maker_.FailCreationsForTesting(1);
    s.Create(&maker_, "nothere.png", &back_, nullptr, false);
    EXPECT_FALSE(s.m_pDDSurface);
    EXPECT_EQ(s.Draw(0), DxResult::NoSurface);
    EXPECT_EQ(s.Blit(0, true, nullptr), DxResult::NoSurface);
    EXPECT_EQ(s.Fill(1), DxResult::NoSurface);
    s.CreateWorkSurface(10, 10);
    EXPECT_EQ(s.DrawAlpha(&back_, 100), 0);
    EXPECT_EQ(s.DrawScrolled(0, 3), 0);
}

TEST_F(SpriteTest, ColorKeyWithHighZeroIsOneValue) {
    CSprite s;
    s.SetColorKey(0x1234, 0, true);
    EXPECT_EQ(s.m_dwColorKeyHigh, 0x1234u);
    s.SetColorKey(5, 9, false);
    EXPECT_EQ(s.m_dwColorKeyHigh, 9u);
    EXPECT_EQ(s.m_bUseColorKey, 0);
}

TEST_F(SpriteTest, BlitKeysAStretchedPictureAndClipsToTheDisplay) {
    SavePicture("pic.bmp", Numbered(40, 2));
    CSprite s;
    maker_.SetDisplayMode(64, 48);
    s.Create(&maker_, "pic.bmp", &back_, nullptr, false);
    s.SetColorKey(1, 3, true);
    s.MoveTo(-20, 0);
    ASSERT_EQ(s.Blit(0, true, nullptr), DxResult::Ok);
    EXPECT_EQ(back_.At(0, 0), 21);  // from source x 20 at destination x 0
    EXPECT_EQ(back_.At(19, 1), 140);
    EXPECT_EQ(back_.At(20, 0), 0);

    Surface back2(8, 4);
    CSprite k;
    k.Create(&maker_, "pic.bmp", &back2, nullptr, false);
    k.SetColorKey(1, 3, true);
    k.Place(0, 0, 8, 4);  // 40 x 2 shrunk to 8 x 4: columns 2, 7, 12 ... rows 0, 0, 1, 1
    k.Blit(0, false, nullptr);
    EXPECT_EQ(back2.At(0, 0), 0);  // source 3 is keyed out
    EXPECT_EQ(back2.At(1, 0), 8);
    EXPECT_EQ(back2.At(0, 3), 103);
}

TEST_F(SpriteTest, AngleOf360IsDrawnOnceAtZeroAndStaysZero) {
    SavePicture("pic.bmp", Numbered(4, 3));
    CSprite s;
    s.Create(&maker_, "pic.bmp", &back_, nullptr, false);
    s.m_fAngle = 360.0F;
    s.MoveTo(10, 10);
    s.Blit(0, false, nullptr);
    EXPECT_EQ(s.m_fAngle, 0.0F);
    // Drawn through the rotation: the last row and column are not plotted as centres.
    EXPECT_EQ(back_.At(9, 10), 1);      // the first pixel's left arm
    EXPECT_EQ(back_.At(10, 10), 101);   // overwritten by the arm of the pixel below
    EXPECT_EQ(back_.At(14, 10), 0);
}

TEST_F(SpriteTest, MirrorsOncePerLoad) {
    SavePicture("pic.bmp", Numbered(3, 2));
    CSprite s;
    s.Create(&maker_, "pic.bmp", &back_, nullptr, false);
    s.m_bMirrorLeftRight = 1;
    s.Draw(0);
    s.Draw(0);
    EXPECT_EQ(back_.At(0, 0), 3);
    EXPECT_EQ(back_.At(2, 1), 101);
    s.m_bMirrorUpDown = 1;
    s.Draw(0);
    EXPECT_EQ(back_.At(0, 0), 103);
    s.Reload(&maker_, "pic.bmp", &back_, nullptr, false, true);
    EXPECT_EQ(s.m_bMirroredLeftRight, 0);
    s.Draw(0);
    EXPECT_EQ(back_.At(0, 0), 103);  // the new picture is mirrored again, both ways
}

TEST_F(SpriteTest, MaskOverlaysItsNonWhitePixels) {
    SavePicture("pic.bmp", Numbered(2, 1));
    Surface mask(2, 1);
    mask.At(0, 0) = 0xFFFF;
    mask.At(1, 0) = 0x07E0;
    SavePicture("mask.bmp", mask);
    CSprite s;
    s.Create(&maker_, "pic.bmp", &back_, nullptr, false);
    ASSERT_EQ(s.LoadMask("mask.bmp"), 1);
    s.Draw(0);
    EXPECT_EQ(back_.At(0, 0), 1);
    EXPECT_EQ(back_.At(1, 0), 0x07E0);
    EXPECT_EQ(s.LoadMask("none.bmp"), 0);
    EXPECT_TRUE(s.IsLoadFailed());
}

TEST_F(SpriteTest, LoadsBuiltInPicturesFromTheResourceModule) {
    const std::string bytes = nivora::video::EncodeBmp(Numbered(3, 3));
    const SpriteResourceModule module = [&](std::string_view name) -> std::optional<std::string> {
        if (name == "LOADING") return bytes;
        return std::nullopt;
    };
    CSprite s;
    s.Create(&maker_, "LOADING", &back_, nullptr, true);
    EXPECT_FALSE(s.m_pDDSurface);  // no module: nothing loaded
    s.SetResourceModule(&module);
    s.Reload(&maker_, "LOADING", &back_, nullptr, true, true);
    ASSERT_TRUE(s.m_pDDSurface);
    EXPECT_EQ(s.m_pDDSurface->At(2, 2), 203);
}

TEST(CSpriteMove, FollowsTheLineThroughTheEndPoint) {
    struct Case {
        float slope;
        std::vector<std::pair<int, int>> points;
    };
    const Case cases[] = {
        {0.5F, {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 4}, {9, 4}, {10, 5}}},
        {1.0F, {{1, -4}, {2, -3}, {3, -2}, {4, -1}, {5, 0}, {6, 1}, {7, 2}, {8, 3}, {9, 4}, {10, 5}}},
    };
    for (const Case& c : cases) {
        CSprite s;
        s.m_nMoveStartX = s.m_nMoveStartY = s.m_nMoveX = s.m_nMoveY = 0;
        s.m_nMoveEndX = 10;
        s.m_nMoveEndY = 5;
        s.m_fMoveSlope = c.slope;
        s.m_bMoving = 1;
        for (const auto& [x, y] : c.points) {
            s.StepMove();
            EXPECT_EQ((std::pair{s.m_nX, s.m_nY}), (std::pair{x, y})) << c.slope;
        }
        EXPECT_EQ(s.m_bMoving, 1);
        s.StepMove();
        EXPECT_EQ(s.m_bMoving, 0);
        EXPECT_EQ(s.m_nPrevX, 9);
    }
    CSprite v;
    v.m_bMoveVertical = 1;
    v.m_nMoveY = 7;
    v.m_nMoveStartY = v.m_nMoveEndY = 7;
    v.m_nMoveStep = 2;
    v.m_bMoving = 1;
    for (int i = 0; i < 3; ++i) v.StepMove();
    EXPECT_EQ(v.m_nY, 1);  // equal rows never arrive and go upward
    EXPECT_EQ(v.m_bMoving, 1);
    v.m_nMoveKind = 0;
    v.StepMove();
    EXPECT_EQ(v.m_nY, 1);
}

TEST(CSpriteCollision, DefaultInsetsMakeTouchingSpritesCollide) {
    CSprite a, b;
    a.Place(0, 0, 10, 10);
    b.Place(10, 0, 10, 10);
    EXPECT_TRUE(a.Collides(b));
    EXPECT_EQ(a.CollisionRight(), 11);
    for (CSprite* s : {&a, &b}) s->m_nHitLeft = s->m_nHitTop = s->m_nHitRight = s->m_nHitBottom = 0;
    EXPECT_FALSE(a.Collides(b));
    b.MoveTo(9, 9);
    EXPECT_TRUE(a.Collides(b));
}

}  // namespace
