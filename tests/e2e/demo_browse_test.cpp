// The demo cabinet browsed as a player would: down the selection screen, into a game screen and
// back, each step checked on an F12 capture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/demo_cabinet_copy.h"
#include "tests/support/sdl_keys.h"
#include "frontend/program/program_main.h"
#include "platform/input/virtual_keys.h"
#include "platform/video/image.h"

namespace {

using namespace std::chrono_literals;

using nivora::testing::PushKey;

struct Shot {
    nivora::video::Rgb565 background;  // below the title band, left of every list
    bool ok = false;
};

TEST(DemoCabinet, IntoAGameScreenAndBack) {
    const nivora::testing::DemoCabinetCopy cabinet;
    cabinet.UseAsHome();
    const std::string capture = (cabinet / "preview.bmp").string();
    std::atomic<bool> done{false};
    std::atomic<bool> f12_held{false};
    nivora::input::SetKeyStateHook([&](std::uint16_t vk) { return vk == 123 && f12_held.load(); });
    Shot selection, arcade, back;
    // Captures until the screen shows what WANTED says (a slow run may need a few frames more),
    // for at most ten seconds.
    auto take = [&](Shot& shot, auto wanted) {
        for (int attempt = 0; attempt < 40 && !(shot.ok && wanted(shot.background)); ++attempt) {
            shot.ok = false;
            std::remove(capture.c_str());
            f12_held = true;
            PushKey(SDL_SCANCODE_F12);
            for (int i = 0; i < 50 && !shot.ok; ++i) {
                std::this_thread::sleep_for(50ms);
                if (const auto picture = nivora::video::LoadPicture(capture)) {
                    shot.background = nivora::video::Rgb565{picture->At(5, 200)};
                    shot.ok = true;
                }
            }
            f12_held = false;
            std::this_thread::sleep_for(200ms);
        }
    };
    auto blue = [](nivora::video::Rgb565 c) { return c.Blue5() > c.Red5(); };
    auto red = [](nivora::video::Rgb565 c) { return c.Red5() > c.Blue5(); };
    std::thread player([&] {
        while (!done && SDL_WasInit(SDL_INIT_VIDEO) == 0) std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(400ms);
        take(selection, blue);
        PushKey(SDL_SCANCODE_DOWN);
        std::this_thread::sleep_for(150ms);
        PushKey(SDL_SCANCODE_UP);
        std::this_thread::sleep_for(150ms);
        PushKey(SDL_SCANCODE_RETURN);  // into the Arcade screen
        take(arcade, red);
        PushKey(SDL_SCANCODE_BACKSPACE);  // back to the selection screen
        take(back, blue);
        while (!done) {
            PushKey(SDL_SCANCODE_ESCAPE);
            std::this_thread::sleep_for(200ms);
        }
    });
    const char* argv[] = {"nivora"};
    const int exit_code = NivoraMain(1, argv);
    done = true;
    player.join();
    nivora::input::SetKeyStateHook({});
    EXPECT_EQ(exit_code, 0);
    ASSERT_TRUE(selection.ok && arcade.ok && back.ok);
    EXPECT_GT(selection.background.Blue5(), selection.background.Red5()) << "the selection screen is blue";
    EXPECT_GT(arcade.background.Red5(), arcade.background.Blue5()) << "the Arcade screen is red";
    EXPECT_EQ(back.background, selection.background) << "going back shows the selection screen again";
}

}  // namespace
