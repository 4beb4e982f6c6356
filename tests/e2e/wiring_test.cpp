// The front end's wiring seen from outside, on fresh copies of the demo cabinet: the credit line,
// a turned layout, the mouse cursor, the music around a game, a jukebox screen's queue and the
// configuration chooser. Captures are checked by pixel; the sound module records what it plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/core/credits.h"
#include "frontend/core/front_end_state.h"
#include "frontend/lists/text_list.h"
#include "platform/video/cursor.h"
#include "clip_writer.h"
#include "tests/e2e/program_run.h"

namespace {

using nivora::testing::CountPixels;
using nivora::testing::ProgramRun;
using nivora::video::Rect;
using nivora::video::Rgb565;
using nivora::video::Surface;

constexpr const char* kClassics = "Projects\\Demo\\Classics.LIST.CFG";
constexpr const char* kClassicsFile = "Projects/Demo/Classics.LIST.CFG";
constexpr const char* kGlobalFile = "Projects/Demo/NivoraGlobal.cfg";

bool Bright(Rgb565 c) { return c.Red5() > 24 && c.Green6() > 48 && c.Blue5() > 24; }

// Credits on in the global file, which has the last word.
void CreditsOn(const ProgramRun& run, const std::string& more = "") {
    std::string global = run.Read(kGlobalFile);
    global.replace(global.find("CREDITS=NO"), 10, "CREDITS=YES");
    run.Write(kGlobalFile, global + "\r\nCOINERDELAY=0\r\n" + more);
}

// Left and right ends of the bright pixels in the bottom band of the layout (its last 20 of 600
// rows); {0, -1} when there are none.
std::pair<int, int> CreditLineExtent(const Surface& frame) {
    const int top = frame.Height() - frame.Height() * 20 / 600;
    int left = frame.Width(), right = -1;
    for (int y = top; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if (Bright(Rgb565{frame.At(x, y)})) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < 0 ? std::pair{0, -1} : std::pair{left, right};
}

TEST(Wiring, CreditLineAfterACoinAndInFreePlay) {
    std::pair<int, int> before{}, after{}, free_play{};
    {
        ProgramRun run;
        run.StartOn(kClassics);
        CreditsOn(run);
        g_nCredits = 0;
        ASSERT_EQ(run.Run([&](ProgramRun& r) {
            if (auto shot = r.Capture()) before = CreditLineExtent(*shot);
            r.Press(SDL_SCANCODE_5);
            r.Pause(300);
            if (auto shot = r.Capture()) after = CreditLineExtent(*shot);
        }), 0);
        EXPECT_EQ(g_nCredits, 1);
    }
    {
        ProgramRun run;
        run.StartOn(kClassics);
        CreditsOn(run, "FREEPLAY=YES\r\n");
        g_nCredits = 0;
        ASSERT_EQ(run.Run([&](ProgramRun& r) {
            r.Press(SDL_SCANCODE_5);  // counts nothing in free play
            if (auto shot = r.Capture()) free_play = CreditLineExtent(*shot);
        }), 0);
        EXPECT_EQ(g_nCredits, 10) << "free play hands the renderer's ten credits to the count";
    }
    ASSERT_GE(before.second, before.first) << "\"Insert Coin\" is drawn";
    ASSERT_GE(after.second, after.first) << "\"Credits:1\" is drawn";
    ASSERT_GE(free_play.second, free_play.first) << "\"Credits:FREE PLAY!\" is drawn";
    EXPECT_NE(before, after) << "the line changes with the coin";
    const int middle = 1024 / 2;
    for (const auto& line : {before, after, free_play}) {
        EXPECT_LT(std::abs((line.first + line.second) / 2 - middle), 12) << "the line is centred";
    }
    EXPECT_GT(free_play.second - free_play.first, after.second - after.first + 40);
}

bool SelectionGreen(Rgb565 c) { return c.Green6() > 36 && c.Red5() < 14 && c.Blue5() < 16; }

TEST(Wiring, AVerticalLayoutIsTurnedInTheCapture) {
    // The Classics text list's selection bar lies across the top left of the frame; turned
    // clockwise for an upright monitor it stands along the top right.
    struct Case {
        int orientation;
        Rect bar;
        Rect elsewhere;
    };
    const Rect across{60, 122, 400, 152};
    const Rect upright{818, 60, 862, 290};
    const Case cases[] = {{1, across, upright}, {2, upright, across}};
    for (const Case& c : cases) {
        ProgramRun run;
        run.StartOn(kClassics);
        run.Append(kClassicsFile, "LAYOUTORIENTATION=" + std::to_string(c.orientation) + "\r\n");
        std::optional<Surface> shot;
        ASSERT_EQ(run.Run([&](ProgramRun& r) { shot = r.Capture(); }), 0);
        ASSERT_TRUE(shot) << c.orientation;
        const int bar_area = (c.bar.right - c.bar.left) * (c.bar.bottom - c.bar.top);
        const int elsewhere_area = (c.elsewhere.right - c.elsewhere.left) * (c.elsewhere.bottom - c.elsewhere.top);
        // The rows' text covers part of the bar.
        EXPECT_GT(CountPixels(*shot, c.bar, SelectionGreen), bar_area * 4 / 10) << "orientation " << c.orientation;
        EXPECT_LT(CountPixels(*shot, c.elsewhere, SelectionGreen), elsewhere_area / 10)
            << "orientation " << c.orientation;
    }
}

TEST(Wiring, TheCursorIsHiddenWhileBrowsingUnlessTheScreenShowsIt) {
    for (const bool shown : {false, true}) {
        ProgramRun run;
        if (shown) run.Append("Projects/Demo/Arcade.LIST.CFG", "SHOWMOUSECURSOR=YES\r\n");
        bool at_start = false, browsing = !shown;
        int sdl_state = -1;
        ASSERT_EQ(run.Run([&](ProgramRun& r) {
            at_start = nivora::video::CursorVisible();  // a window keeps its cursor at start-up
            r.Press(SDL_SCANCODE_RETURN);                // into the Arcade screen
            r.Pause(500);
            r.Press(SDL_SCANCODE_DOWN);
            browsing = nivora::video::CursorVisible();
            sdl_state = SDL_ShowCursor(SDL_QUERY);
        }), 0);
        EXPECT_TRUE(at_start);
        EXPECT_EQ(browsing, shown);
        EXPECT_EQ(sdl_state, shown ? SDL_ENABLE : SDL_DISABLE);
        EXPECT_TRUE(nivora::video::CrossCursorInUse());
    }
}

// Notes its start, then waits for "release" beside it (or 30 s).
constexpr const char* kHoldingEmulator = R"SH(#!/bin/sh
here=$(dirname "$0")
echo started >> "$here/started.log"
n=0
while [ ! -f "$here/release" ] && [ $n -lt 600 ]; do sleep 0.05; n=$((n+1)); done
)SH";

TEST(Wiring, MusicStopsWhileTheGameRunsAndComesBackAfter) {
    ProgramRun run;
    run.StartOn(kClassics);
    run.Write("Emulator/holding-emulator.sh", kHoldingEmulator, true);
    run.Append(kClassicsFile, "MUSICENABLED=YES\r\nMAMEEXE=Emulator\\holding-emulator.sh\r\n");
    std::string error;
    ASSERT_TRUE(nivora::testing::WriteSong(run.Cabinet() / "Layouts/Classics/BkMusic.mp3", "libmp3lame", 4000, &error))
        << error;
    std::vector<std::string> before_launch, while_running, after_return;
    bool started = false;
    ASSERT_EQ(run.Run([&](ProgramRun& r) {
        r.Eventually([&] { return !r.Plays().empty(); });
        before_launch = r.Plays();
        r.Press(SDL_SCANCODE_RETURN);
        started = r.Eventually([&] { return std::filesystem::exists(r.Cabinet() / "Emulator/started.log"); });
        r.Pause(500);
        while_running = r.Plays();
        r.Write("Emulator/release", "");
        r.Eventually([&] { return r.Plays().size() > while_running.size(); });
        after_return = r.Plays();
    }), 0);
    ASSERT_TRUE(started) << "the stand-in emulator did not start";
    EXPECT_EQ(before_launch, (std::vector<std::string>{"music BkMusic.mp3"}));
    ASSERT_FALSE(while_running.empty());
    EXPECT_EQ(while_running.back(), "stop music") << "the layout's music is silent while the game runs";
    ASSERT_FALSE(after_return.empty());
    EXPECT_EQ(after_return.back(), "music BkMusic.mp3") << "and plays again after the return";
}

TEST(Wiring, AJukeboxPlaysItsQueueFromTheLastQueuedRow) {
    ProgramRun run;
    run.Write("Songs/alpha.wav", nivora::testing::SilentWav(400));
    run.Write("Songs/bravo.wav", nivora::testing::SilentWav(400));
    run.Write("Songs/charlie.wav", nivora::testing::SilentWav(400));
    run.Write("Projects/Demo/Jukebox.LIST.CFG",
              "CONFIGNAME=Jukebox\r\nROMDIR=Songs\r\nROMEXTENSION=wav\r\nSNAPEXTENSION=png\r\n"
              "TEMPLATEDIR=Layouts\\Classics\r\nMETADATADIR=MetaData\r\nDYNALIST=NO\r\nJUKEBOX=YES\r\n"
              "MUSICENABLED=NO\r\nGLOBAL=YES\r\nGLOBALFILE=Projects\\Demo\\NivoraGlobal.cfg\r\n");
    run.StartOn("Projects\\Demo\\Jukebox.LIST.CFG");
    std::vector<std::string> queued, single;
    ASSERT_EQ(run.Run([&](ProgramRun& r) {
        r.Press(SDL_SCANCODE_LCTRL);  // alpha
        r.Press(SDL_SCANCODE_DOWN);
        r.Press(SDL_SCANCODE_DOWN);
        r.Press(SDL_SCANCODE_LCTRL);  // charlie
        r.Press(SDL_SCANCODE_UP);
        r.Press(SDL_SCANCODE_LCTRL);  // bravo
        r.Press(SDL_SCANCODE_RETURN);
        r.Eventually([&] { return r.Plays().size() >= 5; });  // three songs and two ends
        r.Pause(700);
        for (const auto& play : r.Plays())
            if (play.rfind("music ", 0) == 0) queued.push_back(play);
        // With the queue played out, the start key plays the selected row itself.
        const std::size_t before = r.Plays().size();
        r.Press(SDL_SCANCODE_RETURN);
        r.Eventually([&] { return r.Plays().size() > before; });
        single = r.Plays();
    }), 0);
    EXPECT_EQ(queued, (std::vector<std::string>{"music bravo.wav", "music charlie.wav", "music alpha.wav"}));
    ASSERT_FALSE(single.empty());
    EXPECT_EQ(single.back(), "music bravo.wav");
    EXPECT_TRUE(run.Traced("Songs\\bravo.wav")) << "the played file's name goes to the trace and the screen";
}

TEST(Wiring, PlayerTwoButtonOneOpensTheConfigurationChooser) {
    ProgramRun run;
    run.StartOn(kClassics);
    run.Append(kClassicsFile, "SELECTCONFENABLED=YES\r\n");
    run.Write("Second.cfg", "// a second configuration beside the program\r\n");
    // The chooser takes every key, F12 included, so its set-up is read once the program has ended.
    ASSERT_EQ(run.Run([&](ProgramRun& r) {
        r.Press(SDL_SCANCODE_A);  // PLAYER2_BT1
        r.Pause(600);
    }), 0);
    EXPECT_TRUE(g_bChooserOpen);
    EXPECT_EQ(g_nChooserKind, 1);
    // The middle half of the 800 x 600 layout, ten rows, the configuration files with ".cfg".
    EXPECT_EQ(g_ChooserList.m_nX, 200);
    EXPECT_EQ(g_ChooserList.m_nY, 150);
    EXPECT_EQ(g_ChooserList.m_nWidth, 400);
    EXPECT_EQ(g_ChooserList.m_nHeight, 300);
    EXPECT_EQ(g_ChooserList.m_nRows, 10);
    EXPECT_EQ(g_ChooserList.m_strFontName, "Courier");
    EXPECT_EQ(g_ChooserList.m_nAlpha, 200);
    EXPECT_EQ(g_ChooserList.m_nSelectionAlpha, 150);
    ASSERT_EQ(g_ChooserList.GetCount(), 1);
    EXPECT_EQ(g_ChooserList.GetSelectedKey(), "Second.cfg");
    g_bChooserOpen = false;
}

}  // namespace
