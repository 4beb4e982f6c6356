// A layout previewed as the studio asks for it ("-preview:" and the layout file): the front end
// shows it and writes "preview.bmp" into the layout's folder.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "frontend/program/program_main.h"
#include "tests/support/demo_cabinet_copy.h"
#include "platform/video/image.h"

namespace {

using namespace std::chrono_literals;

TEST(DemoCabinet, PreviewWritesItsCaptureBesideTheLayout) {
    const nivora::testing::DemoCabinetCopy cabinet;
    cabinet.UseAsHome();
    // The preview configuration the studio leaves in the cabinet folder.
    cabinet.Write("DONT_TOUCH.CFG",
                  "METADATADIR=MetaData\r\nROMDIR=Roms\r\nSNAPDIR=Media\\Snaps\r\nWINDOWMODE=YES\r\nMUSICENABLED=NO\r\n");
    const std::string capture = (cabinet / "Layouts/Arcade/preview.bmp").string();

    std::atomic<bool> done{false};
    std::thread player([&] {
        // The capture is taken once, 3 seconds after the preview started; then leave.
        for (int i = 0; i < 150 && !done; ++i) {
            std::this_thread::sleep_for(50ms);
            if (std::ifstream(capture).good()) break;
        }
        std::this_thread::sleep_for(300ms);
        while (!done) {
            SDL_Event e{};
            e.type = SDL_QUIT;  // the session ends: the exit key's path
            SDL_PushEvent(&e);
            std::this_thread::sleep_for(200ms);
        }
    });
    const char* argv[] = {"nivora", "-preview:Layouts\\Arcade\\Layout.cfg"};
    const int exit_code = NivoraMain(2, argv);
    done = true;
    player.join();
    EXPECT_EQ(exit_code, 0);
    const auto picture = nivora::video::LoadPicture(capture);
    ASSERT_TRUE(picture) << capture;
    const nivora::video::Rgb565 background{picture->At(5, 200)};
    EXPECT_GT(background.Red5(), background.Blue5()) << "the previewed Arcade layout is red";
}

}  // namespace
