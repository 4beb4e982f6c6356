#include "frontend/display/dx_display.h"

#include <gtest/gtest.h>

#include <set>

#include "frontend/display/sprite.h"
#include "platform/input/virtual_keys.h"
#include "platform/system/system.h"
#include "platform/video/image.h"
#include "platform/video/joystick.h"
#include "tests/support/temp_dir.h"

using nivora::video::Mirror;
using nivora::video::Rect;
using nivora::video::Surface;

namespace {

// Puts g_DxDisplay back into its constructed state around each test.
class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        CDxDisplay& d = g_DxDisplay;
        d.ReleaseAll();
        d.m_nDisplayWidth = d.m_nDisplayHeight = 0;
        d.m_nRenderWidth = d.m_nRenderHeight = -1;
        d.m_bPageFlip = 1;
        d.m_bWindowed = 0;
        d.m_bMirror = d.m_bMirrorScreen = 0;
        d.m_pRenderTarget = nullptr;
        d.m_bJoystickPresent = 0;
        nivora::sys::SetTickSource({});
        nivora::video::SetJoystickSourceForTesting(std::nullopt, {});
    }
};

TEST_F(DisplayTest, RandomNumbersStayInTheirRangeAndAnEmptyRangeGivesLow) {
    CDxDisplay& d = g_DxDisplay;
    EXPECT_EQ(d.GetRandomNumber(7, 7), 7);
    EXPECT_EQ(d.RandomInRange(-3, -3), -3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = d.RandomInRange(10, 15);
        ASSERT_GE(v, 10);
        ASSERT_LT(v, 15);
        seen.insert(v);
        // A high below the low counts upward from the low, as the generator's remainder does.
        const int w = d.RandomInRange(10, 6);
        ASSERT_GE(w, 10);
        ASSERT_LT(w, 14);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(DisplayTest, GetRandomNumberReseedsFromTheTick) {
    std::uint32_t now = 1234;
    nivora::sys::SetTickSource([&] { return now; });
    const int a = g_DxDisplay.GetRandomNumber(0, 1000000);
    const int b = g_DxDisplay.GetRandomNumber(0, 1000000);
    EXPECT_EQ(a, b);
    // The C runtime's generator seeded with 1234: first value 4068.
    EXPECT_EQ(a, 4068);
}

TEST(GradeJoystickPosition, DeadZoneAndLevels) {
    // 0..65535 on both axes: centre 32767, half-ranges 32767 and 32768.
    struct Case {
        std::uint32_t x;
        std::int32_t left, right, level;
    };
    const Case cases[] = {
        {32767, 0, 0, 0},
        {32767 - 1500, 0, 0, 0},      // on the dead zone's edge
        {32767 - 1501, 1, 0, 0},      // left, but within an eighth (4095)
        {32767 - 4096, 1, 0, 1},
        {32767 - 10922, 1, 0, 1},     // a third is 10922: not below it
        {32767 - 10923, 1, 0, 2},
        {32767 - 21844, 1, 0, 2},     // two thirds is 21844: not below it
        {32767 - 21845, 1, 0, 3},
        {0, 1, 0, 3},
        {32767 + 4097, 0, 1, 1},
        {32767 + 10923, 0, 1, 2},
        {65535, 0, 1, 3},
    };
    for (const Case& c : cases) {
        JoystickState s;
        GradeJoystickPosition(s, c.x, 32767, 0b1010, 0, 65535, 0, 65535);
        EXPECT_EQ(s.left, c.left) << c.x;
        EXPECT_EQ(s.right, c.right) << c.x;
        EXPECT_EQ(s.xLevel, c.level) << c.x;
        EXPECT_EQ(s.yLevel, 0);
        EXPECT_EQ(s.up + s.down, 0);
        EXPECT_EQ(s.button1 + s.button3, 0);
        EXPECT_EQ(s.button2 + s.button4, 2);
        EXPECT_EQ(s.xCentre, 32767);
        EXPECT_EQ(s.xMax, 65535);
    }
    JoystickState s;
    GradeJoystickPosition(s, 32767, 0, 0, 0, 65535, 0, 65535);
    EXPECT_EQ(s.up, 1);
    EXPECT_EQ(s.yLevel, 3);
}

TEST_F(DisplayTest, JoystickReadsAndLosesTheDevice) {
    bool attached = true;
    nivora::video::SetJoystickSourceForTesting(nivora::video::JoystickRange{}, [&] {
        return attached ? std::optional<nivora::video::JoystickPosition>({65535, 32767, 1})
                        : std::optional<nivora::video::JoystickPosition>();
    });
    CDxDisplay& d = g_DxDisplay;
    ASSERT_TRUE(d.InitJoystick());
    EXPECT_EQ(d.m_wJoyXCentre, 32767);
    JoystickState s;
    d.ReadJoystickState(s);
    EXPECT_EQ(s.right, 1);
    EXPECT_EQ(s.button1, 1);
    EXPECT_EQ(s.x, 65535);
    attached = false;
    s.x = 99;
    d.ReadJoystickState(s);
    EXPECT_EQ(s.right + s.button1, 0);  // directions and buttons cleared, the rest kept
    EXPECT_EQ(s.x, 99);
    EXPECT_EQ(d.m_bJoystickPresent, 0);
}

TEST_F(DisplayTest, KeysAreAskedByVirtualKeyCode) {
    nivora::input::SetKeyStateHook([](std::uint16_t vk) { return vk == 0x41; });
    EXPECT_TRUE(g_DxDisplay.IsKeyDown(0x41));
    EXPECT_FALSE(g_DxDisplay.IsKeyDown(0x42));
    EXPECT_FALSE(g_DxDisplay.IsKeyDown(0x41 + 0x10000));  // not a key code
    nivora::input::SetKeyStateHook({});
}

TEST_F(DisplayTest, InitMakesSurfacesForEachMode) {
    CDxDisplay& d = g_DxDisplay;
    ASSERT_EQ(d.Init(800, 600, 16, kCoopExclusive | kCoopFullScreen), 1);
    EXPECT_EQ(d.m_pBack->Width(), 800);
    EXPECT_EQ(d.m_nRenderWidth, 800);  // -1 took the display size
    EXPECT_EQ(d.m_pDD7->DisplayWidth(), 800);
    d.ReleaseAll();
    EXPECT_EQ(d.m_bInitialized, 0);
    EXPECT_EQ(d.m_pBack, nullptr);

    d.m_bPageFlip = 0;
    d.SetRenderSize(640, 480);
    ASSERT_EQ(d.Init(1024, 768, 16, kCoopNormal | kCoopNoWindowChanges), 1);
    EXPECT_EQ(d.m_pBack->Width(), 640);
    EXPECT_EQ(d.m_pPrimary->Width(), 1024);
    EXPECT_EQ(d.m_pBack->ClipRect(), (Rect{0, 0, 640, 480}));
    d.ReleaseSurfaces();
    EXPECT_EQ(d.m_pBack, nullptr);
    d.RecreateSurfaces();
    ASSERT_NE(d.m_pBack, nullptr);
    EXPECT_EQ(d.m_pBack->Height(), 480);
}

TEST_F(DisplayTest, SpritesKeepASafeTargetAcrossARelease) {
    // Around a game launch the surfaces are released and made again while sprites still hold the
    // back surface as their target: they draw into nothing meanwhile, then into the new picture.
    CDxDisplay& d = g_DxDisplay;
    d.m_bPageFlip = 0;
    d.SetRenderSize(16, 8);
    ASSERT_EQ(d.Init(32, 16, 16, kCoopNormal), 1);
    CSprite s;
    s.m_pDirectDraw = d.m_pDD7;
    s.m_pDDSurface = std::make_unique<Surface>(4, 4);
    nivora::video::Fill(*s.m_pDDSurface, 0x7777);
    s.m_nImageWidth = s.m_nImageHeight = 4;
    s.m_rcSource = s.m_pDDSurface->Bounds();
    s.m_pBackTarget = d.m_pBack;
    s.m_bUseColorKey = 0;
    s.Place(2, 2, 4, 4);
    s.CreateWorkSurface(4, 4);
    d.SetRenderTarget(d.m_pBack, 16, 8);

    d.ReleaseAll();
    EXPECT_EQ(s.Blit(0, false, nullptr), DxResult::InvalidRect);
    EXPECT_EQ(s.DrawAlpha(s.m_pBackTarget, 128), 0);
    s.m_fAngle = 10.0F;
    s.Blit(0, false, nullptr);
    s.m_fAngle = 0.0F;
    EXPECT_EQ(d.Present(), DxResult::InvalidRect);

    ASSERT_EQ(d.Init(32, 16, 16, kCoopNormal), 1);
    EXPECT_EQ(s.m_pBackTarget, d.m_pBack);
    EXPECT_EQ(d.m_pRenderTarget, d.m_pBack);
    EXPECT_EQ(d.m_pBack->At(3, 3), 0);  // made again: cleared
    EXPECT_EQ(s.Blit(0, false, nullptr), DxResult::Ok);
    EXPECT_EQ(d.m_pBack->At(3, 3), 0x7777);
}

TEST_F(DisplayTest, InitFailsWhenASurfaceCannotBeMade) {
    std::string trace;
    nivora::sys::SetTraceHook([&](std::string_view t) { trace += t; });
    CDxDisplay& d = g_DxDisplay;
    d.m_bPageFlip = 0;
    EXPECT_EQ(d.Init(0, 600, 16, kCoopNormal), 0);
    EXPECT_NE(trace.find("dd ********** Error creating primary"), std::string::npos);
    EXPECT_EQ(d.m_bInitialized, 0);
    trace.clear();
    d.SetRenderSize(100000, 10);
    EXPECT_EQ(d.Init(640, 480, 16, kCoopNormal), 0);
    EXPECT_NE(trace.find("dd ********** Error creating back"), std::string::npos);
    nivora::sys::SetTraceHook({});
}

TEST_F(DisplayTest, ClearRestoresALostBackSurfaceThenFills) {
    CDxDisplay& d = g_DxDisplay;
    EXPECT_EQ(d.Clear(0x1234), DxResult::NoSurface);
    ASSERT_EQ(d.Init(4, 3, 16, kCoopExclusive), 1);
    d.m_pBack->MarkLostForTesting();
    EXPECT_EQ(d.Clear(0x1234), DxResult::Ok);
    EXPECT_FALSE(d.m_pBack->IsLost());
    EXPECT_EQ(d.m_pBack->At(3, 2), 0x1234);
}

TEST_F(DisplayTest, PresentPlansFollowTheModeAndTheMirrorFlags) {
    CDxDisplay& d = g_DxDisplay;
    d.m_bPageFlip = 0;
    d.SetRenderSize(320, 240);
    ASSERT_EQ(d.Init(640, 480, 16, kCoopNormal), 1);
    struct Case {
        std::uint8_t mirror, mirror_screen;
        Mirror expected;
    };
    const Case cases[] = {
        {0, 0, Mirror::None}, {0, 1, Mirror::LeftRight}, {1, 0, Mirror::Both}, {1, 1, Mirror::LeftRight}};
    for (const Case& c : cases) {
        d.m_bMirror = c.mirror;
        d.m_bMirrorScreen = c.mirror_screen;
        const PresentPlan plan = d.PlanPresent();
        EXPECT_EQ(plan.surface, d.m_pBack);  // no render target set: the back surface
        EXPECT_EQ(plan.source, (Rect{0, 0, 320, 240}));
        EXPECT_EQ(plan.mirror, c.expected) << int(c.mirror) << int(c.mirror_screen);
    }
    // A render target larger than the render size: only the picture drawn is shown.
    Surface big(400, 300);
    d.SetRenderTarget(&big, 200, 100);
    EXPECT_EQ(d.PlanPresent().source, (Rect{0, 0, 200, 100}));
    // A render size beyond its surface is cut to the surface.
    d.SetRenderTarget(&big, 500, 100);
    EXPECT_EQ(d.PlanPresent().source, (Rect{0, 0, 400, 100}));
    // Windowed: the whole render target into the client area, unmirrored.
    d.m_bWindowed = 1;
    EXPECT_EQ(d.PlanPresent().source, big.Bounds());
    EXPECT_EQ(d.PlanPresent().mirror, Mirror::None);
    // Page flipping shows the back surface whatever the render target and the mirror flags.
    d.m_bWindowed = 0;
    d.m_bPageFlip = 1;
    d.m_bMirror = 1;
    EXPECT_EQ(d.PlanPresent().surface, d.m_pBack);
    EXPECT_EQ(d.PlanPresent().mirror, Mirror::None);
}

TEST_F(DisplayTest, PresentWithoutWindowOrSurfaceFailsCleanly) {
    CDxDisplay& d = g_DxDisplay;
    EXPECT_EQ(d.Present(), DxResult::NoSurface);
    ASSERT_EQ(d.Init(8, 8, 16, kCoopExclusive), 1);
    EXPECT_EQ(d.Present(), DxResult::NotOpen);
    d.m_pBack->MarkLostForTesting();
    EXPECT_EQ(d.Present(), DxResult::SurfaceLost);
}

// The whole path under the offscreen driver: window, a sprite drawn into the back surface, a
// mirrored and stretched present, and a capture written and read back.
TEST_F(DisplayTest, DrawsASpritePresentsAndCapturesTheFrame) {
    nivora::testing::TempDir dir;
    nivora::testing::ScopedCurrentFolder here(dir.path());
    Surface picture(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) picture.At(x, y) = static_cast<std::uint16_t>(0xF800 + 0x20 * (x + 4 * y));
    picture.At(0, 0) = 0;  // keyed out
    ASSERT_TRUE(nivora::video::SaveBmp("hero.bmp", picture));

    CDxDisplay& d = g_DxDisplay;
    d.m_bWindowed = 0;
    d.m_bPageFlip = 0;
    d.m_nWindowWidth = 32;
    d.m_nWindowHeight = 24;
    ASSERT_TRUE(d.CreateMainWindow());
    d.SetRenderSize(16, 12);
    ASSERT_EQ(d.Init(32, 24, 16, kCoopNormal), 1);
    ASSERT_EQ(d.Clear(0x001F), DxResult::Ok);

    CSprite sprite;
    sprite.Create(d.m_pDD7, "HERO.BMP", d.m_pBack, d.m_pPrimary, false);
    ASSERT_FALSE(sprite.IsLoadFailed());
    sprite.SetColorKey(0, 0, true);
    sprite.Place(2, 3, 8, 4);  // stretched twice
    ASSERT_EQ(sprite.Blit(0, false, nullptr), DxResult::Ok);

    d.SetRenderTarget(d.m_pBack, 16, 12);
    d.m_bMirrorScreen = 1;
    ASSERT_EQ(d.Present(), DxResult::Ok);
    const std::optional<Surface> shown = d.LastPresentedFrame();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(nivora::video::SaveBmp("preview.bmp", *shown));
    const auto capture = nivora::video::DecodePicture(dir.Read("preview.bmp"));
    ASSERT_TRUE(capture);
    ASSERT_EQ(capture->Width(), 32);
    ASSERT_EQ(capture->Height(), 24);
    // The back surface as drawn, mirrored left to right and doubled to the display size.
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int bx = 15 - x / 2;
            const int by = y / 2;
            std::uint16_t expected = 0x001F;
            if (bx >= 2 && bx < 10 && by >= 3 && by < 7) {
                const std::uint16_t p = picture.At((bx - 2) / 2, (by - 3) / 2);
                if (p != 0) expected = p;
            }
            ASSERT_EQ(capture->At(x, y), expected) << x << "," << y;
        }
    }
    d.m_hWnd->Close();
    d.m_hWnd = nullptr;
}

}  // namespace
