// The front end on a copy of the demo cabinet, headless, with a recording stand-in emulator: the
// player moves down the list and starts a game; the pre-run command, the game and the post-run
// command run in that order in their folders; coins pressed during the game reach the key watch; the
// emulator's credit answer comes back; the front end returns to the same row (the start key starts
// the same game again); escape ends a game that ignores the polite signal; no process is left.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "tests/support/sdl_keys.h"
#include "frontend/core/credits.h"
#include "frontend/core/game_launch.h"
#include "frontend/program/program_launch.h"
#include "frontend/program/program_main.h"
#include "frontend/lists/marquee_list.h"
#include "platform/files/files.h"
#include "platform/keytrap/keytrap.h"
#include "platform/keytrap/testing.h"
#include "tests/support/demo_cabinet_copy.h"

namespace fs = std::filesystem;

namespace {

// Records its folder and arguments and its process id, saves the hand-back file it was given,
// prints 10 KB, then waits for "release" (or 60 s); with "ignore-term" beside it, it ignores the
// polite signal. On a normal end it hands back 7 credits (8 in the file).
constexpr const char* kEmulator = R"SH(#!/bin/sh
here=$(dirname "$0")
[ -f "$here/ignore-term" ] && trap '' TERM
printf '%s | %s\n' "$(pwd)" "$*" >> "$here/launches.log"
echo $$ >> "$here/pids.log"
printf 'game %s\n' "$*" >> "$here/order.log"
[ -f NivoraMame.xxx ] && [ ! -f "$here/handed.bin" ] && cp NivoraMame.xxx "$here/handed.bin"
i=0
while [ $i -lt 160 ]; do printf '0123456789012345678901234567890123456789012345678901234567890123'; i=$((i+1)); done
n=0
while [ ! -f "$here/release" ] && [ $n -lt 1200 ]; do sleep 0.05; n=$((n+1)); done
printf '\010\000\000\000\020\047\000\000' > NivoraMame.xxx
)SH";

// Notes a command in the order log.
constexpr const char* kNote = R"SH(#!/bin/sh
here=$(dirname "$0")
printf '%s\n' "$*" >> "$here/order.log"
)SH";

using nivora::testing::PushKey;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines(const fs::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Waits (generously) until WHAT holds; false when it never did.
bool Eventually(const std::function<bool()>& what) {
    for (int i = 0; i < 600; ++i) {
        if (what()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return what();
}

// Processes whose parent is this test, or whose process group is one of GROUPS.
std::vector<int> Leftovers(const std::vector<int>& groups) {
    std::vector<int> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string stat = ReadFile(entry.path() / "stat");
        const auto close = stat.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(stat.substr(close + 2));
        std::string state;
        int ppid = 0, pgrp = 0;
        rest >> state >> ppid >> pgrp;
        const int pid = std::stoi(name);
        if (ppid == ::getpid() || std::find(groups.begin(), groups.end(), pgrp) != groups.end()) found.push_back(pid);
    }
    return found;
}

class LaunchReturnTest : public ::testing::Test {
protected:
    void SetUp() override {
        emulator = cabinet / "Emulator";
        Write(emulator / "recording-emulator.sh", kEmulator, true);
        Write(emulator / "note.sh", kNote, true);
        Write(cabinet / "config.nivora", "ConfigName=Projects\\Demo\\Classics.LIST.CFG\r\n", false);
        std::string screen = ReadFile(cabinet / "Projects/Demo/Classics.LIST.CFG");
        screen += "\r\nMAMEEXE=Emulator\\recording-emulator.sh\r\nESCAPEKILLPROCESS=YES\r\nCREDITS=YES\r\n"
                  "CONTROLEMUOUTPUT=YES\r\nUSEPRERUNCOMMAND=YES\r\nPRERUNCOMMAND=Emulator\\note.sh pre [ROMNAME]\r\n"
                  // Waited for, so that its note is written before the game's (else the two race).
                  "WAITFORENDPRECOMMAND=YES\r\n"
                  "USEPOSTRUNCOMMAND=YES\r\nPOSTRUNCOMMAND=Emulator\\note.sh post [ROMNAME]\r\n";
        Write(cabinet / "Projects/Demo/Classics.LIST.CFG", screen, false);
        // The global file has the last word on credits.
        std::string global = ReadFile(cabinet / "Projects/Demo/NivoraGlobal.cfg");
        global.replace(global.find("CREDITS=NO"), 10, "CREDITS=YES");
        Write(cabinet / "Projects/Demo/NivoraGlobal.cfg", global, false);
        cabinet.UseAsHome();
        keys = nivora::keytrap::testing::UseTestSource();
        g_nCredits = 0;
    }
    void TearDown() override {
        nivora::keytrap::testing::Reset();
    }
    static void Write(const fs::path& path, const std::string& text, bool executable) {
        std::ofstream(path, std::ios::binary) << text;
        if (executable) fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    }
    int Count(const std::string& file, const std::string& prefix) {
        int n = 0;
        for (const auto& line : Lines(emulator / file)) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    nivora::testing::DemoCabinetCopy cabinet;
    fs::path emulator;
    nivora::keytrap::TestKeySource keys;
};

TEST_F(LaunchReturnTest, LaunchWatchAndReturnOnTheDemoCabinet) {
    std::atomic<bool> done{false};
    std::string failure;
    int coins_seen = -1;
    std::size_t captured = 0;
    std::thread player([&] {
        auto fail = [&](const std::string& why) {
            if (failure.empty()) failure = why;
        };
        while (!done && SDL_WasInit(SDL_INIT_VIDEO) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        PushKey(SDL_SCANCODE_DOWN);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        PushKey(SDL_SCANCODE_DOWN);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        PushKey(SDL_SCANCODE_RETURN);
        if (!Eventually([&] { return Count("order.log", "game") == 1; })) fail("the game did not start");
        // Coins while the game has the keyboard: the key watch sees them.
        nivora::keytrap::ResetKeyCount();
        for (int i = 0; i < 3; ++i) keys.Press(53);
        coins_seen = nivora::keytrap::GetKey5Count();
        Write(emulator / "release", "", false);
        if (!Eventually([&] { return Count("order.log", "post") == 1; })) fail("no return after the game's end");
        fs::remove(emulator / "release");
        // The second game ignores the polite signal; escape ends it all the same.
        Write(emulator / "ignore-term", "", false);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        PushKey(SDL_SCANCODE_RETURN);
        if (!Eventually([&] { return Count("order.log", "game") == 2; })) fail("the start key did nothing after the return");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        keys.Press(27);
        if (!Eventually([&] { return Count("order.log", "post") == 2; })) fail("escape did not end the game");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        while (!done) {
            PushKey(SDL_SCANCODE_ESCAPE);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    const char* argv[] = {"nivora"};
    const int exit_code = NivoraMain(1, argv);
    done = true;
    player.join();
    captured = g_strCapturedOutput.size();
    ASSERT_EQ(failure, "");
    EXPECT_EQ(exit_code, 0);

    const auto order = Lines(emulator / "order.log");
    ASSERT_EQ(order.size(), 6U);
    const std::string game = order[1].substr(5);
    EXPECT_NE(game, "") << "the game argument";
    const std::string name = fs::path(nivora::files::ToNative(game)).filename().string();
    EXPECT_EQ(order, (std::vector<std::string>{"pre " + name, "game " + game, "post " + name, "pre " + name,
                                                "game " + game, "post " + name}))
        << "the same row after the return; pre-run, game and post-run in that order";
    const auto launches = Lines(emulator / "launches.log");
    ASSERT_EQ(launches.size(), 2U);
    EXPECT_EQ(launches[0].substr(0, launches[0].find(" | ")), fs::canonical(emulator).string())
        << "the emulator runs in its own folder";
    EXPECT_EQ(coins_seen, 3);
    EXPECT_EQ(captured, 10240U) << "the emulator's output was captured whole";
    EXPECT_EQ(ReadFile(emulator / "handed.bin").substr(0, 4), std::string("\x01\x00\x00\x00", 4))
        << "no credit: the hand-back file's first integer is 1";
    EXPECT_EQ(g_nCredits, 7) << "the credits the emulator handed back";

    std::vector<int> groups;
    for (const auto& line : Lines(emulator / "pids.log")) groups.push_back(std::stoi(line));
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_TRUE(Eventually([&] { return Leftovers(groups).empty(); })) << "no process is left behind";
    for (const int pid : Leftovers(groups)) ADD_FAILURE() << "left: " << ReadFile("/proc/" + std::to_string(pid) + "/stat");
}

}  // namespace
