#include "frontend/display/oriented_sprite.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontend/display/packed_image.h"
#include "platform/video/image.h"
#include "tests/support/temp_dir.h"

using nivora::video::Rect;
using nivora::video::Surface;

namespace {

using Rows = std::vector<std::vector<std::uint16_t>>;

Rows Dump(const Surface& s) {
    Rows rows(static_cast<std::size_t>(s.Height()));
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) rows[static_cast<std::size_t>(y)].push_back(s.At(x, y));
    return rows;
}

// a b c / d e f
Surface ThreeByTwo() {
    Surface s(3, 2);
    const std::uint16_t v[] = {'a', 'b', 'c', 'd', 'e', 'f'};
    for (int i = 0; i < 6; ++i) s.Data()[i] = v[i];
    return s;
}

TEST(COrientedSprite, TurnsASurfaceBothWays) {
    struct Case {
        int orientation;
        Rows expected;
    };
    const Case cases[] = {
        {2, {{'d', 'a'}, {'e', 'b'}, {'f', 'c'}}},
        {3, {{'c', 'f'}, {'b', 'e'}, {'a', 'd'}}},
    };
    SurfaceMaker maker;
    const Surface frame = ThreeByTwo();
    for (const Case& c : cases) {
        COrientedSprite s;
        s.SetOrientation(c.orientation);
        ASSERT_EQ(s.CreateFromSurface(&frame, &maker, nullptr, nullptr), 1);
        EXPECT_EQ(Dump(*s.m_pDDSurface), c.expected);
        EXPECT_EQ(s.m_nImageWidth, 2);
        EXPECT_EQ(s.m_nImageHeight, 3);
        EXPECT_EQ(s.m_rcSource, (Rect{0, 0, 2, 3}));
        EXPECT_EQ(s.m_nPlaceWidth, 2);
        EXPECT_EQ(s.m_strFileName, "EMPTY");
        EXPECT_FALSE(s.m_pSourceSurface);
    }
}

TEST(COrientedSprite, LoadsPicturesTurnedOrAsTheyAre) {
    nivora::testing::TempDir dir;
    nivora::testing::ScopedCurrentFolder here(dir.path());
    ASSERT_TRUE(nivora::video::SaveBmp("pic.bmp", ThreeByTwo()));
    SurfaceMaker maker;

    COrientedSprite turned;
    turned.SetOrientation(2);
    ASSERT_EQ(turned.Load(&maker, "pic.bmp", nullptr, nullptr), 1);
    EXPECT_EQ(Dump(*turned.m_pDDSurface), (Rows{{'d', 'a'}, {'e', 'b'}, {'f', 'c'}}));
    EXPECT_EQ(turned.m_nPlaceHeight, 3);

    COrientedSprite plain;
    ASSERT_EQ(plain.Load(&maker, "pic.bmp", nullptr, nullptr), 1);
    EXPECT_EQ(Dump(*plain.m_pDDSurface), Dump(ThreeByTwo()));
    EXPECT_FALSE(plain.m_pSourceSurface);

    // A missing picture turned: no placeholder, no surface, sizes left at -1.
    COrientedSprite missing;
    missing.SetOrientation(2);
    EXPECT_EQ(missing.Load(&maker, "none.png", nullptr, nullptr), 0);
    EXPECT_TRUE(missing.IsLoadFailed());
    EXPECT_FALSE(missing.m_pDDSurface);
    EXPECT_EQ(missing.m_nPlaceWidth, -1);
    // A reloaded sprite keeps its previous picture.
    EXPECT_EQ(turned.Load(&maker, "none.png", nullptr, nullptr), 0);
    ASSERT_TRUE(turned.m_pDDSurface);
    EXPECT_EQ(turned.m_pDDSurface->Width(), 2);

    // A picture that exists only packed in the layout folder loads turned as it does plain.
    dir.Write("layout.niv", nivora::layout::PackBytes(nivora::video::EncodeBmp(ThreeByTwo())));
    const std::string folder = dir.path().string() + "\\";
    UnpackLayoutImages(folder);
    COrientedSprite packed;
    packed.SetOrientation(2);
    EXPECT_EQ(packed.Load(&maker, folder + "Layout.png", nullptr, nullptr), 1);
    ASSERT_TRUE(packed.m_pDDSurface);
    EXPECT_EQ(Dump(*packed.m_pDDSurface), (Rows{{'d', 'a'}, {'e', 'b'}, {'f', 'c'}}));
    DeleteUnpackedLayoutImages(folder);

    // No surface for the picture: nothing is turned and the load fails.
    COrientedSprite failing;
    failing.SetOrientation(3);
    maker.FailCreationsForTesting(1);
    EXPECT_EQ(failing.Load(&maker, "pic.bmp", nullptr, nullptr), 0);
    EXPECT_FALSE(failing.m_pDDSurface);
}

class OrientedFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        CDxDisplay& d = g_DxDisplay;
        d.ReleaseAll();
        d.m_bPageFlip = 0;
        d.m_bWindowed = 0;
        d.m_pRenderTarget = nullptr;
        d.SetRenderSize(640, 480);
    }
    void TearDown() override {
        g_DxDisplay.ReleaseAll();
        g_DxDisplay.SetRenderSize(-1, -1);
        g_DxDisplay.m_bPageFlip = 1;
    }
};

TEST_F(OrientedFrameTest, TurnedFrameBecomesTheRenderTargetAndIsStretched) {
    CDxDisplay& d = g_DxDisplay;
    ASSERT_EQ(d.Init(1024, 768, 16, kCoopNormal), 1);
    d.m_pBack->At(0, 0) = 0x1111;      // top-left
    d.m_pBack->At(639, 0) = 0x2222;    // top-right
    COrientedSprite sprite;
    PrepareOrientedFrame(sprite, 3, 640, 480);
    ASSERT_TRUE(sprite.m_pDDSurface);
    EXPECT_EQ(sprite.m_pDDSurface->Width(), 480);
    EXPECT_EQ(sprite.m_pDDSurface->Height(), 640);
    // Counter-clockwise: the top-right corner comes to the top-left, the top-left to the bottom-left.
    EXPECT_EQ(sprite.m_pDDSurface->At(0, 0), 0x2222);
    EXPECT_EQ(sprite.m_pDDSurface->At(0, 639), 0x1111);
    EXPECT_EQ(d.m_pRenderTarget, sprite.m_pDDSurface.get());
    EXPECT_EQ(d.m_nRenderWidth, 480);
    EXPECT_EQ(d.m_nRenderHeight, 640);
    const PresentPlan plan = d.PlanPresent();
    EXPECT_EQ(plan.source, (Rect{0, 0, 480, 640}));  // stretched to 1024 x 768 by the present

    // Frame after frame the same turned surface is used.
    const Surface* first = sprite.m_pDDSurface.get();
    PrepareOrientedFrame(sprite, 3, 640, 480);
    EXPECT_EQ(sprite.m_pDDSurface.get(), first);
}

TEST_F(OrientedFrameTest, PresentOrientedRestoresTheBackSurfaceAsTarget) {
    CDxDisplay& d = g_DxDisplay;
    ASSERT_EQ(d.Init(640, 480, 16, kCoopNormal), 1);
    EXPECT_EQ(PresentOriented(2, 640, 480), DxResult::NotOpen);  // no window in this test
    EXPECT_EQ(d.m_pRenderTarget, d.m_pBack);
    EXPECT_EQ(d.m_nRenderWidth, 640);
    EXPECT_EQ(PresentOriented(1, 640, 480), DxResult::NotOpen);
}

}  // namespace
