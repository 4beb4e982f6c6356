// The picture screen saver on the demo cabinet: after the idle time the saver's picture fills the
// screen, and a key brings the browsing screen back; each checked on an F12 capture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "frontend/program/program_main.h"
#include "platform/input/virtual_keys.h"
#include "platform/video/blit.h"
#include "platform/video/image.h"
#include "tests/support/demo_cabinet_copy.h"
#include "tests/support/sdl_keys.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nivora::testing::PushKey;

constexpr std::uint16_t kSaverGreen = 0x07E0;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DemoScreenSaver, PicturesStartAfterTheIdleTimeAndStopOnAKey) {
    const nivora::testing::DemoCabinetCopy cabinet;
    cabinet.UseAsHome();
    const fs::path global = cabinet / "Projects/Demo/NivoraGlobal.cfg";
    std::string settings = ReadText(global);
    const auto at = settings.find("SCREENSAVER=NO");
    ASSERT_NE(at, std::string::npos);
    settings.replace(at, 14, "SCREENSAVER=YES\r\nSCREENSAVERDELAY=1000\r\nSCREENSAVERDIR=Saver\\\r\nSCREENSAVEREXTENSION=bmp");
    std::ofstream(global, std::ios::binary | std::ios::trunc) << settings;
    fs::create_directories(cabinet / "Saver");
    nivora::video::Surface picture(1024, 768);
    nivora::video::Fill(picture, kSaverGreen);
    ASSERT_TRUE(nivora::video::SaveBmp((cabinet / "Saver/green.bmp").string(), picture));

    const std::string capture = (cabinet / "preview.bmp").string();
    std::atomic<bool> done{false};
    std::atomic<bool> f12_held{false};
    nivora::input::SetKeyStateHook([&](std::uint16_t vk) { return vk == 123 && f12_held.load(); });
    // One F12 capture (the key also ends the idle time).
    auto take = [&]() -> std::optional<nivora::video::Rgb565> {
        std::remove(capture.c_str());
        f12_held = true;
        PushKey(SDL_SCANCODE_F12);
        std::optional<nivora::video::Rgb565> seen;
        for (int i = 0; i < 60 && !seen; ++i) {
            std::this_thread::sleep_for(50ms);
            if (const auto shot = nivora::video::LoadPicture(capture)) seen = nivora::video::Rgb565{shot->At(5, 200)};
        }
        f12_held = false;
        return seen;
    };
    std::optional<nivora::video::Rgb565> saver, after_key;
    std::thread player([&] {
        while (!done && SDL_WasInit(SDL_INIT_VIDEO) == 0) std::this_thread::sleep_for(10ms);
        // One second of idle time, then the first picture at most five seconds later.
        std::this_thread::sleep_for(7500ms);
        saver = take();
        std::this_thread::sleep_for(600ms);
        after_key = take();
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
    ASSERT_TRUE(saver && after_key) << "both captures were written";
    EXPECT_GT(saver->Green6(), 50) << "the saver's green picture fills the screen";
    EXPECT_LT(saver->Blue5(), 4);
    EXPECT_GT(after_key->Blue5(), after_key->Red5()) << "a key brings the blue selection screen back";
    EXPECT_LT(after_key->Green6(), 40);
}

}  // namespace
