// The demo cabinet's lights on simulated boards: moving through the Classics list shows each game's
// light profile (or the folder's default one), the launched game's profile is shown again when it
// starts, the return plays the screen's back-from-game light script, and the exit turns every
// output off. Checked on the boards' report log.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "frontend/program/program_main.h"
#include "platform/ledwiz/protocol.h"
#include "tests/support/demo_cabinet_copy.h"
#include "tests/support/ledwiz_log.h"
#include "tests/support/sdl_keys.h"

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;
using nivora::testing::PushKey;

int LineCount(const fs::path& path) {
    std::ifstream in(path);
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
}

bool Eventually(const std::function<bool()>& what) {
    for (int i = 0; i < 300; ++i) {
        if (what()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return what();
}

// What each board showed after each report, board 1 and board 2.
struct Replay {
    std::vector<nivora::ledwiz::BoardState> board1, board2;
};

Replay ReplayLog(const std::vector<nivora::testing::LedWizLogLine>& log) {
    Replay replay;
    nivora::ledwiz::BoardState state[2];
    int position[2] = {0, 0};
    for (const auto& line : log) {
        const int i = line.board - 1;
        if (i < 0 || i > 1) {
            ADD_FAILURE() << "a report for board " << line.board;
            continue;
        }
        nivora::ledwiz::ApplyReport(line.bytes, state[i], position[i]);
        (i == 0 ? replay.board1 : replay.board2).push_back(state[i]);
    }
    return replay;
}

// Board 1 with outputs OUTPUTS on at LEVELS, the rest off and dark, at pulse speed SPEED.
nivora::ledwiz::BoardState Shows(std::vector<std::pair<int, int>> outputs, int speed) {
    nivora::ledwiz::BoardState state;
    state.speed = static_cast<std::uint8_t>(speed);
    for (const auto& [output, level] : outputs) {
        const auto bit = static_cast<std::size_t>(output - 1);
        state.banks[bit / 8] = static_cast<std::uint8_t>(state.banks[bit / 8] | (1u << (bit % 8)));
        state.levels[bit] = nivora::ledwiz::WireLevel(level);
    }
    return state;
}

// The position just after the first state of STATES, from FROM on, equal to WANTED; npos when none.
std::size_t Find(const std::vector<nivora::ledwiz::BoardState>& states, const nivora::ledwiz::BoardState& wanted,
                 std::size_t from) {
    for (std::size_t i = from; i < states.size(); ++i) {
        if (states[i] == wanted) return i + 1;
    }
    return std::string::npos;
}

TEST(DemoLights, BrowsingAndLaunchingWriteTheGamesLightsToTheBoards) {
    const nivora::testing::DemoCabinetCopy cabinet;
    std::ofstream(cabinet / "config.nivora", std::ios::binary) << "ConfigName=Projects\\Demo\\Classics.LIST.CFG\r\n";
    cabinet.UseAsHome();
    const fs::path log_path = cabinet / "boards.log";
    ::setenv("NIVORA_LEDWIZ_SIM", log_path.c_str(), 1);
    ::setenv("NIVORA_LEDWIZ_SIM_BOARDS", "1,2", 1);
    const fs::path launches = cabinet / "Emulator" / "launches.log";

    std::atomic<bool> done{false};
    std::string failure;
    std::thread player([&] {
        auto fail = [&](const std::string& why) {
            if (failure.empty()) failure = why;
        };
        while (!done && SDL_WasInit(SDL_INIT_VIDEO) == 0) std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(500ms);
        PushKey(SDL_SCANCODE_DOWN);
        std::this_thread::sleep_for(400ms);
        PushKey(SDL_SCANCODE_DOWN);
        std::this_thread::sleep_for(400ms);
        PushKey(SDL_SCANCODE_DOWN);
        std::this_thread::sleep_for(400ms);
        PushKey(SDL_SCANCODE_RETURN);
        if (!Eventually([&] { return LineCount(launches) == 1; })) fail("the game did not start");
        // The stand-in emulator ends after a second; the return plays the light script.
        if (!Eventually([&] {
                for (const auto& line : nivora::testing::ReadLedWizLog(log_path))
                    if (line.board == 2 && line.Hex() == "40 ff 00 00 00 02 00 00") return true;
                return false;
            }))
            fail("no light script after the return");
        std::this_thread::sleep_for(1500ms);
        while (!done) {
            PushKey(SDL_SCANCODE_ESCAPE);
            std::this_thread::sleep_for(200ms);
        }
    });
    const char* argv[] = {"nivora"};
    const int exit_code = NivoraMain(1, argv);
    done = true;
    player.join();
    ::unsetenv("NIVORA_LEDWIZ_SIM");
    ::unsetenv("NIVORA_LEDWIZ_SIM_BOARDS");
    ASSERT_EQ(failure, "");
    EXPECT_EQ(exit_code, 0);

    const auto log = nivora::testing::ReadLedWizLog(log_path);
    ASSERT_FALSE(log.empty());
    for (std::size_t i = 1; i < log.size(); ++i) EXPECT_LE(log[i - 1].ms, log[i].ms) << "one writer, in order";
    const Replay replay = ReplayLog(log);

    // The list starts on Astro Blast; three moves down: Dino Dash, Galaxy Raid (no file of its
    // own: the folder's default), Jungle Jam, which is launched. The launch sends Jungle Jam's profile
    // again (after all off, which the boards' writer may merge away, as the board shows it already).
    const auto astroblast = Shows({{1, 48}, {2, 48}, {3, 49}}, 2);
    const auto dinodash = Shows({{1, 48}, {4, 30}}, 2);
    const auto fallback = Shows({{1, 24}, {32, 48}}, 3);
    const auto junglejam = Shows({{1, 48}, {7, 40}}, 3);  // the default's pulse speed stays
    const auto script_flash = [] {
        nivora::ledwiz::BoardState s;
        s.banks = {255, 255, 255, 255};
        s.speed = 2;
        s.levels.fill(48);
        return s;
    }();
    std::size_t at = 0;
    for (const auto& [name, wanted] : std::vector<std::pair<std::string, nivora::ledwiz::BoardState>>{
             {"astroblast", astroblast}, {"dinodash", dinodash}, {"the default for galaxyraid", fallback},
             {"junglejam", junglejam}, {"the back-from-game flash", script_flash}}) {
        const std::size_t next = Find(replay.board1, wanted, at);
        ASSERT_NE(next, std::string::npos) << name << " never shown on board 1 after report " << at;
        at = next;
    }
    ASSERT_FALSE(replay.board1.empty());
    EXPECT_EQ(replay.board1.back().banks, nivora::ledwiz::Banks{}) << "every output off at exit";
    ASSERT_FALSE(replay.board2.empty());
    EXPECT_EQ(replay.board2.back().banks, nivora::ledwiz::Banks{});
    // Dino Dash's marquee light is on board 2.
    bool marquee = false;
    for (const auto& state : replay.board2) marquee |= state.banks[0] == 1 && state.levels[0] == 48;
    EXPECT_TRUE(marquee);
    std::ifstream launched(launches);
    std::string launch_line;
    std::getline(launched, launch_line);
    EXPECT_NE(launch_line.find("junglejam"), std::string::npos) << launch_line;
}

}  // namespace
