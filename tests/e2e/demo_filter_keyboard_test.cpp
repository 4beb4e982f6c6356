// The filter keyboard on the demo cabinet's Arcade list: F1 opens it over the list, the joystick
// moves its cursor, the first button types the letter under it and the start key applies the
// starts-with filter; the capture shows the keyboard with the count of games found.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frontend/lists/game_list.h"
#include "frontend/program/program_overlay_screens.h"
#include "platform/video/surface.h"
#include "tests/e2e/program_run.h"

namespace {

using nivora::testing::ProgramRun;
using nivora::video::Rgb565;

TEST(DemoFilterKeyboard, TypesALetterAndFiltersTheListByItsStart) {
    ProgramRun run;
    std::optional<nivora::video::Surface> shot;
    std::string typed;
    std::size_t found = 0;
    const int exit_code = run.Run([&](ProgramRun& r) {
        ProgramRun::Press(SDL_SCANCODE_RETURN);  // into the Arcade list
        ProgramRun::Pause(1500);
        ProgramRun::Press(SDL_SCANCODE_F1);  // the filter keyboard
        ProgramRun::Pause(300);
        // From "0" (row 0, column 0) down two rows and right one key: "P".
        for (SDL_Scancode key : {SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT}) {
            ProgramRun::Press(key);
            ProgramRun::Pause(250);
        }
        ProgramRun::Press(SDL_SCANCODE_LCTRL);  // PLAYER1_BT1 types the key under the cursor
        ProgramRun::Pause(300);
        ProgramRun::Press(SDL_SCANCODE_1);  // PLAYER1_START: the games whose title starts with "P"
        ProgramRun::Pause(800);
        typed = g_strFilterText;
        found = g_aFilteredNames.size();
        shot = r.Capture();
    });
    EXPECT_EQ(exit_code, 0);
    EXPECT_EQ(typed, "P");
    EXPECT_EQ(found, 1u) << "Pixel Panic is the demo's one game starting with P";
    ASSERT_TRUE(shot);
    // The keyboard stands in the bottom-right corner of the 1024 x 768 layout: its "0" key, then the
    // white text box with the red count line.
    const int x = 1024 - 324, y = 768 - 200;
    const Rgb565 key{shot->At(x + 8, y + 20)};
    EXPECT_GT(key.Blue5(), key.Red5()) << "a key of the grid";
    const int red = nivora::testing::CountPixels(*shot, {x + 85, y + 150, x + 315, y + 200}, [](Rgb565 c) {
        return c.Red5() > 20 && c.Green6() < 20 && c.Blue5() < 10;
    });
    EXPECT_GT(red, 20) << "the count of games found, in red";
}

}  // namespace
