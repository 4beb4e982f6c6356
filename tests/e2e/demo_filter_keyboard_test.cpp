// The filter keyboard on the demo cabinet's Arcade list: F1 opens it over the list, the joystick
// moves its cursor, the first button types the letter under it and the start key applies the
// starts-with filter; the capture shows the keyboard with the count of games found.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "frontend/program/program_main.h"
#include "frontend/program/program_overlay_screens.h"
#include "frontend/lists/game_list.h"
#include "platform/input/virtual_keys.h"
#include "platform/video/image.h"
#include "tests/support/demo_cabinet_copy.h"
#include "tests/support/sdl_keys.h"

namespace {

using namespace std::chrono_literals;
using nivora::testing::PushKey;

TEST(DemoFilterKeyboard, TypesALetterAndFiltersTheListByItsStart) {
    const nivora::testing::DemoCabinetCopy cabinet;
    cabinet.UseAsHome();
    const std::string capture = (cabinet / "preview.bmp").string();
    std::atomic<bool> done{false};
    std::atomic<bool> f12_held{false};
    nivora::input::SetKeyStateHook([&](std::uint16_t vk) { return vk == 123 && f12_held.load(); });
    std::optional<nivora::video::Surface> shot;
    std::string typed;
    std::size_t found = 0;
    std::thread player([&] {
        while (!done && SDL_WasInit(SDL_INIT_VIDEO) == 0) std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(400ms);
        PushKey(SDL_SCANCODE_RETURN);  // into the Arcade list
        std::this_thread::sleep_for(1500ms);
        PushKey(SDL_SCANCODE_F1);  // the filter keyboard
        std::this_thread::sleep_for(300ms);
        // From "0" (row 0, column 0) down two rows and right one key: "P".
        for (SDL_Scancode key : {SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT}) {
            PushKey(key);
            std::this_thread::sleep_for(250ms);
        }
        PushKey(SDL_SCANCODE_LCTRL);  // PLAYER1_BT1 types the key under the cursor
        std::this_thread::sleep_for(300ms);
        PushKey(SDL_SCANCODE_1);  // PLAYER1_START: games whose title starts with "P"
        std::this_thread::sleep_for(800ms);
        typed = g_strFilterText;
        found = g_aFilteredNames.size();
        for (int attempt = 0; attempt < 20 && !shot; ++attempt) {
            std::remove(capture.c_str());
            f12_held = true;
            PushKey(SDL_SCANCODE_F12);
            for (int i = 0; i < 40 && !shot; ++i) {
                std::this_thread::sleep_for(50ms);
                shot = nivora::video::LoadPicture(capture);
            }
            f12_held = false;
            std::this_thread::sleep_for(200ms);
        }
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
    EXPECT_EQ(typed, "P");
    EXPECT_EQ(found, 1u) << "Pixel Panic is the demo's one game starting with P";
    ASSERT_TRUE(shot);
    // The keyboard stands in the bottom-right corner of the 1024 x 768 layout: its "0" key, then the
    // white text box with the red count line.
    const int x = 1024 - 324, y = 768 - 200;
    const nivora::video::Rgb565 key{shot->At(x + 8, y + 20)};
    EXPECT_GT(key.Blue5(), key.Red5()) << "a key of the grid";
    int red = 0;
    for (int px = x + 85; px < x + 315; ++px) {
        for (int py = y + 150; py < y + 200; ++py) {
            const nivora::video::Rgb565 c{shot->At(px, py)};
            red += (c.Red5() > 20 && c.Green6() < 20 && c.Blue5() < 10) ? 1 : 0;
        }
    }
    EXPECT_GT(red, 20) << "the count of games found, in red";
}

}  // namespace
