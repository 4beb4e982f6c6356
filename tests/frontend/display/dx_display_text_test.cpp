// The display engine's text operations on its back surface: nothing before initialisation, the
// fonts each operation asks for, alignment, angles, the caller's font, and the banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "frontend/display/dx_display.h"
#include "frontend/display/gdi_text.h"
#include "frontend/display/sprite.h"

// fontconfig keeps a few bytes of its parsed configuration for the life of the process; the leak
// checker of sanitizer builds is told so. Weak, so that another test file may say the same.
extern "C" __attribute__((weak, used)) const char* __lsan_default_suppressions() {
    // The leak checker matches this pattern against the modules in a leaked allocation's call
    // stack, so only leaks that pass through fontconfig are hidden; leaks elsewhere are still
    // reported.
    return "leak:libfontconfig.so\n";
}

namespace {

using nivora::video::Rect;
using nivora::video::Rgb565;
using nivora::video::Surface;

// Measures what was drawn as the smallest rectangle around all non-black pixels, with right and
// bottom exclusive. It needs a surface that is black apart from the text, so the tests clear to 0
// between drawings.
Rect InkBox(const Surface& s) {
    // Starts inside out so that the first ink pixel sets all four edges: on a 320 x 200 surface a
    // lone pixel at (40, 50) turns {320, 200, 0, 0} into {40, 50, 41, 51}.
    Rect box{s.Width(), s.Height(), 0, 0};
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            if (s.At(x, y) == 0) continue;
            box = Rect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
        }
    }
    // Without ink the box is still inside out; returning Rect{} instead lets callers test for a
    // blank surface with a plain comparison.
    return box.Empty() ? Rect{} : box;
}

// Reads each surface as one run of Width x Height pixels, so it suits only surfaces whose rows
// follow one another without a gap.
bool SamePixels(const Surface& a, const Surface& b) {
    // The sizes are compared first because the comparison of pixels takes its length from a alone
    // and would otherwise read past the end of a smaller b.
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Data(), a.Data() + a.Width() * a.Height(), b.Data());
}

TEST(TruncateAngle, TowardZeroAndNothingUndefined) {
    struct Case {
        float tenths;
        int expect;
    };
    // -0.5 giving 0 tells truncation from rounding down, which would give -1, and 3600.7 giving
    // 3600 shows that full turns are not folded back. Converting NaN, infinity or 1e20 to int is
    // undefined in C++, so those inputs must be caught before the cast and give 0.
    for (const Case c : {Case{899.9F, 899}, Case{-899.9F, -899}, Case{900.0F, 900}, Case{0.5F, 0}, Case{-0.5F, 0},
                         Case{-900.0F, -900}, Case{3600.7F, 3600}, Case{std::numeric_limits<float>::quiet_NaN(), 0},
                         Case{std::numeric_limits<float>::infinity(), 0}, Case{-1e20F, 0}, Case{1e20F, 0}}) {
        EXPECT_EQ(nivora::display::TruncateAngle(c.tenths), c.expect) << c.tenths;
    }
}

TEST(FontChoice, EachOperationAsksForItsOwnFont) {
    const auto plain = nivora::display::PlainTextFont(10, 12);
    EXPECT_EQ(plain.width, 10);
    EXPECT_EQ(plain.height, 12);
    EXPECT_EQ(plain.escapement, 0);
    EXPECT_EQ(plain.face, "");
    const auto faced = nivora::display::FacedTextFont(8, 20, -899.9F, "Courier New", nivora::display::kNonAntialiasedQuality);
    EXPECT_EQ(faced.escapement, -899);
    EXPECT_FALSE(faced.antialiased);
    EXPECT_EQ(faced.face, "Courier New");
    EXPECT_LT(faced.weight, 600);
    const auto list = nivora::display::ListTextFont(0, 16, 0.0F, "Arial", nivora::display::kClearTypeQuality);
    EXPECT_EQ(list.weight, 400);
    EXPECT_TRUE(list.antialiased);
}

class DisplayText : public ::testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, which is why Back() can
    // dereference the surface without a check. Each test gets its own fixture object and so its
    // own display.
    void SetUp() override {
        display_.m_bWindowed = 0;
        ASSERT_EQ(display_.Init(320, 200, 16, 0), 1);
        ASSERT_NE(display_.m_pBack, nullptr);
    }
    Surface& Back() { return *display_.m_pBack; }
    CDxDisplay display_;
};

TEST(DisplayTextBeforeInit, LeavesNoTraceAndMakesNoFont) {
    CDxDisplay display;
    display.DrawTextAt(0, 0, "text", 10, 10, 0xFFFFFF);
    display.DrawTextAtOpaque(0, 0, "text", 10, 10, 0xFF, 0xFFFF);
    display.DrawTextCentered(Rect{0, 0, 100, 20}, "text", 10, 10, 0xFFFFFF);
    display.DrawTextInRect(Rect{0, 0, 100, 20}, "text", 10, 10, 0xFFFFFF, 0, 0, 0, "Arial", 4);
    display.DrawTextAtAngle(0, 0, "text", 10, 10, 0xFFFFFF, 900, 900, "Arial", 4);
    EXPECT_EQ(display.CreateTextFont(0, 12, 0, 0, "Arial", 5), nullptr);
    display.DrawTextWithFont(nullptr, Rect{0, 0, 100, 20}, "text", 0xFFFFFF, 0);
    display.ShowMainWindow(false);  // no window: nothing

    // Initialised, then switched off: still nothing.
    display.m_bWindowed = 0;
    ASSERT_EQ(display.Init(64, 32, 16, 0), 1);
    // The back surface still exists here, so it is the flag, not a null surface, that has to stop
    // the drawing.
    display.m_bInitialized = 0;
    display.DrawTextAt(0, 0, "text", 10, 10, 0xFFFFFF);
    EXPECT_EQ(InkBox(*display.m_pBack), Rect{});
}

TEST_F(DisplayText, TextAtAPointTransparentOrOnTheFrameCountersYellow) {
    display_.DrawTextAt(40, 50, "Status line", 8, 16, 0xFFFFFF);
    const Rect ink = InkBox(Back());
    // A glyph may begin a little inside its cell, hence up to 3 pixels of slack to the right of x
    // 40 but none to the left.
    EXPECT_GE(ink.left, 40);
    EXPECT_LE(ink.left, 43);
    EXPECT_GE(ink.top, 50);
    EXPECT_LE(ink.bottom, 50 + 17);
    EXPECT_NEAR(ink.Width(), 11 * 8, 12) << "eleven characters of about 8 pixels";

    display_.Clear(0);
    // Colours are in COLORREF order with red in the lowest byte: 255 is pure red, and 65535 is red
    // plus green, which is yellow.
    display_.DrawTextAtOpaque(0, 0, "59", 10, 10, 255, 65535);
    EXPECT_EQ(Back().At(0, 0), Rgb565::FromColorRef(65535).value) << "the cell's corner is background";
    // Counts exact red only, so edge pixels blended with the yellow are left out; the limit is low
    // for that reason.
    int red = 0;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 24; ++x) red += Back().At(x, y) == Rgb565::FromColorRef(255).value;
    }
    EXPECT_GT(red, 5);
    // A point far from the text stays black: the opaque background covers the text's cell, not the
    // surface.
    EXPECT_EQ(Back().At(100, 100), 0);
}

TEST_F(DisplayText, CentredAndAlignedInTheRectangle) {
    display_.DrawTextCentered(Rect{0, 20, 320, 35}, "Diagnostics", 10, 10, 6618980);
    Rect ink = InkBox(Back());
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 160, 2);
    EXPECT_GE(ink.top, 20);

    // The information item's alignment values: 0 left, 1 centred, 2 right.
    for (const auto& [format, edge] : {std::pair{0u, 10}, std::pair{1u, 160}, std::pair{2u, 310}}) {
        display_.Clear(0);
        display_.DrawTextInRect(Rect{10, 100, 310, 140}, "Pac-Land", 0, 20, 0xFFFFFF, 0, 0, format, "Arial", 4);
        ink = InkBox(Back());
        // Measures the side that the alignment fixes: the left edge at 10, the middle at 160 or
        // the right edge at 310. The tolerance of 2 covers the blank margin within the outer
        // glyphs.
        const double at = format == 0 ? ink.left : format == 1 ? (ink.left + ink.right) / 2.0 : ink.right;
        EXPECT_NEAR(at, edge, 2) << format;
    }
}

TEST_F(DisplayText, AnglesAreTruncatedTenthsOfADegree) {
    display_.DrawTextAtAngle(100, 150, "Tempest", 0, 18, 0xFFFFFF, 899.9F, 899.9F, "Arial", 4);
    // Keeps the first rendering for the comparison, since the next Clear wipes the back surface.
    const Surface truncated = Back();
    display_.Clear(0);
    display_.DrawTextAtAngle(100, 150, "Tempest", 0, 18, 0xFFFFFF, 899.0F, 899.0F, "Arial", 4);
    // Both angles must come down to 899 tenths, 89.9 degrees; rounding 899.9 to 900 would ask for
    // a different font.
    EXPECT_TRUE(SamePixels(truncated, Back()));
    // Turned by +90 degrees the text runs upward from the point, its cell to the right.
    const Rect ink = InkBox(Back());
    EXPECT_GE(ink.left, 98);
    EXPECT_LE(ink.bottom, 152);
    EXPECT_GT(ink.Height(), ink.Width());
}

TEST_F(DisplayText, CallersFontDrawsEveryRowAndStaysAlive) {
    const auto font = display_.CreateTextFont(0, 16, 0, 0, "Arial", 5);
    ASSERT_NE(font, nullptr);
    display_.DrawTextWithFont(font.get(), Rect{0, 0, 320, 20}, "Row one", 0xFF0000, 0);
    const Surface first = Back();
    // Without this check, two blank surfaces would pass the comparison below.
    ASSERT_NE(InkBox(first), Rect{});
    // Other text, other fonts, then the same row again.
    display_.DrawTextInRect(Rect{0, 100, 320, 140}, "other", 5, 30, 0xFF, 0, 0, 0, "Times New Roman", 4);
    display_.Clear(0);
    display_.DrawTextWithFont(font.get(), Rect{0, 0, 320, 20}, "Row one", 0xFF0000, 0);
    EXPECT_TRUE(SamePixels(first, Back()));
    // Only the order of the widths is checked, as the exact values depend on the font that the
    // system supplies for Arial.
    EXPECT_GT(display_.MeasureTextWithFont(font.get(), "Row one (1982)"), display_.MeasureTextWithFont(font.get(), "Row one"));
    EXPECT_EQ(display_.MeasureTextWithFont(nullptr, "Row one"), 0);
}

TEST(DisplayBanner, ShownUnlessHidden) {
    for (const bool hide : {false, true}) {
        // A window that was never opened: showing and presenting it do nothing, the banner is
        // still written into the back surface.
        nivora::video::Display window;
        CDxDisplay display;
        display.m_bWindowed = 0;
        ASSERT_EQ(display.Init(320, 200, 16, 0), 1);
        display.m_hWnd = &window;
        // The argument is true to hide, so the banner is expected for false.
        display.ShowMainWindow(hide);
        // The window is a local of this loop pass, so the display gives up its pointer once the
        // call is done.
        display.m_hWnd = nullptr;
        const Rect ink = InkBox(*display.m_pBack);
        if (hide) {
            EXPECT_EQ(ink, Rect{});
        } else {
            EXPECT_GE(ink.left, 1);
            EXPECT_GE(ink.top, 1);
            EXPECT_LE(ink.bottom, 12);
            // The 21 characters would take about 168 pixels; the low limit only proves that a line
            // of text is there.
            EXPECT_GT(ink.Width(), 60) << "\"NivoraFE v0.20,9 BETA\" in 8-pixel characters";
        }
    }
}

TEST(TextOnSurface, TitleAcrossAMissingPictureFillsItCentred) {
    // The title over a stand-in picture: the picture's height, a width that spreads the title
    // (plus two characters) across it, centred.
    Surface picture(300, 60);
    const std::string title = "Xevious";
    // Integer division: 300 / (7 + 2) gives 33 pixels a character, so seven take about 231 and the
    // rest is left as margin on both sides.
    const int width = picture.Width() / static_cast<int>(title.size() + 2);
    const int h = nivora::display::DrawTextOnSurface(picture, picture.Bounds(), title, width, picture.Height(), 0xFFFFFF,
                                                     1, "Arial", nivora::display::kAntialiasedQuality);
    EXPECT_NEAR(h, 60, 1);
    const Rect ink = InkBox(picture);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 150, 3);
    // 300 * 7 / 9 is 233, less 40 for narrow glyphs and side margins: the ink must be wider than
    // 193 pixels.
    EXPECT_GT(ink.Width(), 300 * 7 / 9 - 40);
    EXPECT_LE(ink.right, 300);
    // Half the cell is enough, because the capital and the small letters do not fill the full
    // height of 60.
    EXPECT_GT(ink.Height(), 30);
}

TEST(SpritePlaceholder, MissingPictureShowsItsNameInRed) {
    // The hook is static state of CSprite, shared by all sprites in the process, so the test
    // empties it again at its end.
    nivora::display::InstallSpritePlaceholderText();
    SurfaceMaker maker;
    Surface back(320, 240);
    CSprite sprite;
    sprite.Create(&maker, "/no/such/marquee.png", &back, &back, false);
    ASSERT_TRUE(sprite.IsLoadFailed());
    ASSERT_TRUE(sprite.m_pDDSurface);
    int red = 0;
    for (int y = 0; y < sprite.m_pDDSurface->Height(); ++y) {
        for (int x = 0; x < sprite.m_pDDSurface->Width(); ++x) {
            const Rgb565 p{sprite.m_pDDSurface->At(x, y)};
            // Full red with green under a quarter and blue under a quarter of their ranges (16 of
            // 64, 8 of 32), which admits slightly blended pixels but not white or grey ones.
            red += p.Red5() == 31 && p.Blue5() < 8 && p.Green6() < 16;
        }
    }
    EXPECT_GT(red, 20);
    CSprite::SetPlaceholderTextHook({});
}

}  // namespace
