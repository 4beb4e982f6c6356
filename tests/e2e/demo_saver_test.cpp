// The picture screen saver on the demo cabinet: after the idle time the saver's picture fills the
// screen, and a key brings the browsing screen back; each checked on an F12 capture (the capture
// shows the frame presented last, and its key is the one that ends the idle time).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/video/blit.h"
#include "platform/video/image.h"
#include "tests/e2e/program_run.h"

namespace {

using nivora::testing::ProgramRun;
using nivora::video::Rgb565;

constexpr std::uint16_t kSaverGreen = 0x07E0;

TEST(DemoScreenSaver, PicturesStartAfterTheIdleTimeAndStopOnAKey) {
    ProgramRun run;
    std::string settings = run.Read("Projects/Demo/NivoraGlobal.cfg");
    const auto at = settings.find("SCREENSAVER=NO");
    ASSERT_NE(at, std::string::npos);
    settings.replace(at, 14, "SCREENSAVER=YES\r\nSCREENSAVERDELAY=1000\r\nSCREENSAVERDIR=Saver\\\r\nSCREENSAVEREXTENSION=bmp");
    run.Write("Projects/Demo/NivoraGlobal.cfg", settings);
    nivora::video::Surface picture(1024, 768);
    nivora::video::Fill(picture, kSaverGreen);
    run.Write("Saver/green.bmp", nivora::video::EncodeBmp(picture));

    std::optional<Rgb565> saver, after_key;
    const int exit_code = run.Run([&](ProgramRun& r) {
        // One second of idle time, then the first picture at most five seconds later.
        ProgramRun::Pause(7500);
        if (const auto shot = r.Capture()) saver = Rgb565{shot->At(5, 200)};
        ProgramRun::Pause(600);
        if (const auto shot = r.Capture()) after_key = Rgb565{shot->At(5, 200)};
    });
    EXPECT_EQ(exit_code, 0);
    ASSERT_TRUE(saver && after_key) << "both captures were written";
    EXPECT_GT(saver->Green6(), 50) << "the saver's green picture fills the screen";
    EXPECT_LT(saver->Blue5(), 4);
    EXPECT_GT(after_key->Blue5(), after_key->Red5()) << "a key brings the blue selection screen back";
    EXPECT_LT(after_key->Green6(), 40);
}

}  // namespace
