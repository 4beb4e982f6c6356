#include "frontend/display/layout_draw_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using nivora::video::Surface;

namespace {

TEST(FitSizeKeepingAspect, FitsToTheBoxKeepingTheRatio) {
    struct Case {
        float iw, ih, bw, bh, ratio, ew, eh;
    };
    const Case cases[] = {
        {320, 240, 200, 200, -1.0F, 200, 150},
        {240, 320, 200, 200, -1.0F, 150, 200},
        {320, 240, 400, 300, -1.0F, 400, 300},
        {1, 1, 100, 100, 2.0F, 100, 50},       // a ratio overrides the picture
        {100, 100, 50, 80, -1.0F, 50, 50},
        // No usable proportion: the box stays as it is.
        {320, 0, 200, 100, -1.0F, 200, 100},
        {320, -5, 200, 100, -1.0F, 200, 100},
        {0, 0, 200, 100, -1.0F, 200, 100},
        {320, 240, 200, 100, 0.0F, 200, 100},
        {320, 240, 200, 100, std::numeric_limits<float>::quiet_NaN(), 200, 100},
    };
    for (const Case& c : cases) {
        float w = c.bw, h = c.bh;
        FitSizeKeepingAspect(c.iw, c.ih, w, h, c.ratio);
        EXPECT_FLOAT_EQ(w, c.ew) << c.iw << "x" << c.ih << " in " << c.bw << "x" << c.bh;
        EXPECT_FLOAT_EQ(h, c.eh) << c.iw << "x" << c.ih << " in " << c.bw << "x" << c.bh;
    }
}

TEST(SetMirrorFlip, ModesSetTheRequestsAndMakeThemApplyAgain) {
    struct Case {
        int mode;
        std::uint8_t lr, ud;
    };
    const Case cases[] = {{-1, 0, 0}, {0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 1, 1}, {5, 1, 0}, {-7, 1, 0}};
    for (const Case& c : cases) {
        CSprite s;
        s.m_bMirrorLeftRight = 1;  // the previous setting, kept by unknown modes
        s.m_bMirroredLeftRight = 1;
        s.m_bMirroredUpDown = 1;
        s.SetMirrorFlip(c.mode);
        EXPECT_EQ(s.m_bMirrorLeftRight, c.lr) << c.mode;
        EXPECT_EQ(s.m_bMirrorUpDown, c.ud) << c.mode;
        EXPECT_EQ(s.m_bMirroredLeftRight + s.m_bMirroredUpDown, 0) << c.mode;
    }
}

TEST(DrawImageWithAlpha, BlitsOpaqueItemsBlendsTheOthersAndAlwaysPlaces) {
    SurfaceMaker maker;
    Surface back(8, 8);
    CSprite s;
    s.m_pDirectDraw = &maker;
    s.m_pDDSurface = std::make_unique<Surface>(2, 2);
    for (int i = 0; i < 4; ++i) s.m_pDDSurface->Data()[i] = 0xFFFF;
    s.m_nImageWidth = s.m_nImageHeight = 2;
    s.m_rcSource = s.m_pDDSurface->Bounds();
    s.m_pBackTarget = &back;
    s.CreateWorkSurface(2, 2);

    CLayoutItem item;
    item.m_nFrameAround = -1;
    item.m_nFrameColor = 0x00FF00;
    item.m_nFrameWidth = 3;
    item.m_nAlpha = 255;
    DrawImageWithAlpha(s, item, 1, 1, 2, 2, true, 0, 6, 6);
    EXPECT_EQ(back.At(1, 1), 0xFFFF);  // a keyed copy: exactly the picture
    EXPECT_EQ(s.m_nTargetWidth, 6);
    EXPECT_EQ(s.m_bFrame, -1);
    EXPECT_EQ(s.m_clrFrame, 0x00FF00u);
    EXPECT_EQ(s.m_nFrameWidth, 3);

    item.m_nAlpha = 128;
    DrawImageWithAlpha(s, item, 4, 4, 2, 2, true, 0, 6, 6);
    EXPECT_EQ(back.At(4, 4), 0x7BEF);  // blended half-way: 15, 31, 15

    // Below 255 the item goes through the blend, which needs the work surface: 254 draws nothing
    // on a sprite that has none.
    s.m_bHasWorkSurface = 0;
    item.m_nAlpha = 254;
    DrawImageWithAlpha(s, item, 4, 0, 2, 2, true, 0, 6, 6);
    EXPECT_EQ(back.At(4, 0), 0);

    DrawImageWithAlpha(s, item, 6, 0, 2, 2, false, 30, 6, 6);
    EXPECT_EQ(s.m_nX, 6);
    EXPECT_EQ(s.m_fAngle, 30.0F);
    EXPECT_EQ(back.At(6, 0), 0);
}

}  // namespace
