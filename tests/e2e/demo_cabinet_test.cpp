// The front end on the demo cabinet, headless: it starts, runs its loop, takes key events from
// SDL's queue and leaves on the exit key with exit code 0.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "tests/support/demo_cabinet_copy.h"
#include "tests/support/sdl_keys.h"
#include "frontend/program/program_main.h"
#include "frontend/display/dx_display.h"
#include "platform/input/virtual_keys.h"
#include "platform/video/image.h"

namespace {

using nivora::testing::PushKey;

TEST(DemoCabinet, RunsItsLoopAndLeavesOnTheExitKey) {
    const nivora::testing::DemoCabinetCopy cabinet;
    cabinet.UseAsHome();
    const std::string capture = (cabinet / "preview.bmp").string();
    std::atomic<bool> done{false};
    std::atomic<bool> f12_held{false};
    nivora::input::SetKeyStateHook([&](std::uint16_t vk) { return vk == 123 && f12_held.load(); });
    std::thread player([&] {
        // Browse a little once the window is up, take a capture (F12 held during a key), then press
        // the exit key until the front end goes.
        while (!done && SDL_WasInit(SDL_INIT_VIDEO) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        for (SDL_Scancode key : {SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_UP}) {
            PushKey(key);
            // Apart by more than the key-repeat delay even when the loop runs late.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        // A loaded machine may handle the key late: hold F12 until the capture is there.
        for (int attempt = 0; attempt < 10 && !std::filesystem::exists(capture); ++attempt) {
            f12_held = true;
            PushKey(SDL_SCANCODE_F12);
            for (int i = 0; i < 40 && !std::filesystem::exists(capture); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            f12_held = false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        while (!done) {
            PushKey(SDL_SCANCODE_ESCAPE);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    const char* argv[] = {"nivora"};
    const int exit_code = NivoraMain(1, argv);
    done = true;
    player.join();
    EXPECT_EQ(exit_code, 0);
    EXPECT_EQ(g_DxDisplay.m_bInitialized, 0) << "the display is released before the program ends";
    EXPECT_EQ(g_DxDisplay.m_hWnd, nullptr) << "and its window closed";
    nivora::input::SetKeyStateHook({});

    // The capture shows the selection screen: its dark title band over the blue background.
    const auto picture = nivora::video::LoadPicture(capture);
    ASSERT_TRUE(picture) << "F12 wrote " << capture;
    ASSERT_EQ(picture->Width(), 1024);
    ASSERT_EQ(picture->Height(), 768);
    const nivora::video::Rgb565 band{picture->At(5, 5)};
    const nivora::video::Rgb565 body{picture->At(5, 200)};
    EXPECT_LT(band.Blue5() + band.Red5(), 4) << "the title band is black";
    EXPECT_GT(body.Blue5(), band.Blue5() + 3) << "the background is blue";
    // The list of screens: the selection bar behind the first row, the second row's title in white.
    const nivora::video::Rgb565 bar{picture->At(320, 300)};
    EXPECT_GT(bar.Blue5(), body.Blue5() + 4) << "the selection bar is drawn on the first row";
    int white = 0;
    for (int x = 420; x < 600; ++x) white += picture->At(x, 340) == 0xFFFF ? 1 : 0;
    EXPECT_GT(white, 5) << "the second row's title is written";
}

}  // namespace
