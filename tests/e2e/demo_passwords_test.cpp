// The cabinet's codes on the demo cabinet: the exit code refuses a wrong code and lets the right one
// out, through the exit sequence (run log written, power-off asked last); a protected screen asks
// its code and opens with it. Codes are stored hashed or, as older cabinets have them, plain.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "frontend/program/program_main.h"
#include "platform/input/virtual_keys.h"
#include "platform/password/password.h"
#include "platform/system/system.h"
#include "platform/video/image.h"
#include "tests/support/demo_cabinet_copy.h"
#include "tests/support/sdl_keys.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nivora::testing::PushKey;

// Keys held down as the password screens see them (they read key state, not key messages).
class HeldKeys {
public:
    HeldKeys() {
        nivora::input::SetKeyStateHook([this](std::uint16_t vk) {
            std::lock_guard lock(m_);
            return held_.count(vk) > 0;
        });
    }
    ~HeldKeys() { nivora::input::SetKeyStateHook({}); }
    void Press(std::uint16_t vk) {
        std::lock_guard lock(m_);
        held_.insert(vk);
    }
    void ReleaseAll() {
        std::lock_guard lock(m_);
        held_.clear();
    }
    // Holds every key of CODE for HOW_LONG: one poll of the screen reads them all, in code order.
    void Hold(const std::string& code, std::chrono::milliseconds how_long) {
        for (char c : code) Press(static_cast<std::uint16_t>(c));
        std::this_thread::sleep_for(how_long);
        ReleaseAll();
    }

private:
    std::mutex m_;
    std::set<std::uint16_t> held_;
};

class TraceText {
public:
    TraceText() {
        nivora::sys::SetTraceHook([this](std::string_view t) {
            std::lock_guard lock(m_);
            text_.append(t);
        });
    }
    ~TraceText() { nivora::sys::SetTraceHook({}); }
    bool Has(std::string_view what) {
        std::lock_guard lock(m_);
        return text_.find(what) != std::string::npos;
    }

private:
    std::mutex m_;
    std::string text_;
};

void AppendLines(const fs::path& file, const std::string& lines) { std::ofstream(file, std::ios::app) << lines; }

void WaitForWindow(const std::atomic<bool>& done) {
    while (!done && SDL_WasInit(SDL_INIT_VIDEO) == 0) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(400ms);
}

// A stand-in for systemctl on PATH: it records its arguments, and whether the run log was already
// written when it was asked.
fs::path InstallStandInSystemctl(const nivora::testing::DemoCabinetCopy& cabinet) {
    const fs::path bin = cabinet / "stand-in-bin";
    fs::create_directories(bin);
    const fs::path script = bin / "systemctl";
    std::ofstream(script) << "#!/bin/sh\n"
                             "log=present; [ -f \"" << (cabinet / "NivoraRunLog.txt").string() << "\" ] || log=missing\n"
                             "echo \"$* (run log $log)\" >> \"" << (cabinet / "systemctl.calls").string() << "\"\n";
    fs::permissions(script, fs::perms::owner_all);
    return bin;
}

struct ExitRun {
    int exit_code = -1;
    bool left_after_wrong_code = false;
};

ExitRun RunExitWithCodes(const nivora::testing::DemoCabinetCopy& cabinet, const std::string& stored_code) {
    AppendLines(cabinet / "Projects/Demo/NivoraGlobal.cfg",
                "PASSWORDENABLED=YES\r\nPASSWORD=" + stored_code + "\r\nRUNLOG=YES\r\nGREETINGS=NO\r\nSHUTDOWN=YES\r\n");
    const fs::path bin = InstallStandInSystemctl(cabinet);
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + old_path).c_str(), 1);
    // logind is out of reach here, so the power-off falls back to the stand-in systemctl.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + (cabinet / "no-bus").string()).c_str(), 1);

    HeldKeys keys;
    TraceText trace;
    ExitRun run;
    std::atomic<bool> done{false};
    std::thread player([&] {
        WaitForWindow(done);
        PushKey(SDL_SCANCODE_ESCAPE);          // the exit code is asked
        std::this_thread::sleep_for(1300ms);  // the screen lets the exit key go first
        keys.Hold("A", 900ms);                // AAAAAA: wrong
        std::this_thread::sleep_for(800ms);
        run.left_after_wrong_code = done || trace.Has("#PLUGIN:_Exit");
        for (int attempt = 0; attempt < 5 && !done; ++attempt) {
            PushKey(SDL_SCANCODE_ESCAPE);
            std::this_thread::sleep_for(1300ms);
            keys.Hold("123ABC", 300ms);
            std::this_thread::sleep_for(1500ms);
        }
        while (!done) {
            PushKey(SDL_SCANCODE_ESCAPE);  // a failure above must still end the program
            std::this_thread::sleep_for(200ms);
        }
    });
    const char* argv[] = {"nivora"};
    run.exit_code = NivoraMain(1, argv);
    done = true;
    player.join();
    setenv("PATH", old_path.c_str(), 1);
    unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    return run;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DemoPasswords, ExitCodeRefusesAWrongCodeThenLeavesWithTheRightOneAndSwitchesOffLast) {
    const nivora::testing::DemoCabinetCopy cabinet;
    cabinet.UseAsHome();
    const std::optional<std::string> hashed = nivora::password::Hash("123ABC");
    ASSERT_TRUE(hashed);
    const ExitRun run = RunExitWithCodes(cabinet, *hashed);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_FALSE(run.left_after_wrong_code) << "AAAAAA is not the code";
    EXPECT_TRUE(fs::exists(cabinet / "NivoraRunLog.txt")) << "the exit sequence writes the run log";
    EXPECT_EQ(ReadText(cabinet / "systemctl.calls"), "poweroff (run log present)\n")
        << "the power-off is asked once, after the run log is written";
}

TEST(DemoPasswords, APlainCodeOfAnOlderCabinetStillLetsTheOwnerOut) {
    const nivora::testing::DemoCabinetCopy cabinet;
    cabinet.UseAsHome();
    const ExitRun run = RunExitWithCodes(cabinet, "123ABC");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_FALSE(run.left_after_wrong_code);
    EXPECT_TRUE(fs::exists(cabinet / "NivoraRunLog.txt"));
}

// Classics is protected by a hashed code: the screen asks it, and the right code opens the screen.
TEST(DemoPasswords, AProtectedScreenOpensWithItsCode) {
    const nivora::testing::DemoCabinetCopy cabinet;
    cabinet.UseAsHome();
    const std::optional<std::string> hashed = nivora::password::Hash("123ABC");
    ASSERT_TRUE(hashed);
    std::ofstream(cabinet / "Projects/Demo/Classics.LIST.CFG.access") << *hashed << "\r\n";
    const std::string capture = (cabinet / "preview.bmp").string();
    HeldKeys keys;
    TraceText trace;
    std::atomic<bool> done{false};
    std::atomic<bool> f12{false};
    std::optional<nivora::video::Rgb565> inside;
    std::thread player([&] {
        WaitForWindow(done);
        PushKey(SDL_SCANCODE_DOWN);
        std::this_thread::sleep_for(300ms);
        PushKey(SDL_SCANCODE_RETURN);  // into Classics: its code is asked
        for (int i = 0; i < 50 && !trace.Has("Access code asked"); ++i) std::this_thread::sleep_for(100ms);
        std::this_thread::sleep_for(500ms);
        keys.Hold("123ABC", 300ms);
        std::this_thread::sleep_for(1500ms);
        for (int attempt = 0; attempt < 20 && !inside; ++attempt) {
            std::remove(capture.c_str());
            keys.Press(123);  // F12 held while a key is handled writes the capture
            PushKey(SDL_SCANCODE_F12);
            for (int i = 0; i < 40 && !inside; ++i) {
                std::this_thread::sleep_for(50ms);
                if (const auto picture = nivora::video::LoadPicture(capture)) inside = nivora::video::Rgb565{picture->At(5, 200)};
            }
            keys.ReleaseAll();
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
    EXPECT_EQ(exit_code, 0);
    EXPECT_TRUE(trace.Has("Access code asked"));
    ASSERT_TRUE(inside) << "a capture was taken";
    EXPECT_GT(inside->Green6() / 2, inside->Red5()) << "the Classics screen (green) is shown";
    EXPECT_GT(inside->Green6() / 2, inside->Blue5());
}

// A protected start screen: its code can only be asked once the window is up; a wrong code ends the
// front end there (exit code 0), since there is no earlier screen to go back to.
TEST(DemoPasswords, AProtectedStartScreenAsksOnceTheWindowIsUpAndEndsOnAWrongCode) {
    const nivora::testing::DemoCabinetCopy cabinet;
    cabinet.UseAsHome();
    std::ofstream(cabinet / "config.nivora", std::ios::trunc) << "ConfigName=Projects\\Demo\\Classics.LIST.CFG\r\n";
    std::ofstream(cabinet / "Projects/Demo/Classics.LIST.CFG.access") << "123ABC\r\n";
    HeldKeys keys;
    TraceText trace;
    std::atomic<bool> done{false};
    std::thread player([&] {
        for (int i = 0; i < 100 && !done && !trace.Has("Access code asked"); ++i) std::this_thread::sleep_for(100ms);
        std::this_thread::sleep_for(500ms);
        keys.Hold("A", 1200ms);  // AAAAAA
        while (!done) {
            PushKey(SDL_SCANCODE_ESCAPE);  // should the screen have opened after all
            std::this_thread::sleep_for(200ms);
        }
    });
    const char* argv[] = {"nivora"};
    const int exit_code = NivoraMain(1, argv);
    done = true;
    player.join();
    EXPECT_EQ(exit_code, 0);
    EXPECT_TRUE(trace.Has("Access code asked")) << "asked, not granted without asking";
    EXPECT_FALSE(trace.Has("#FRAME FIRST")) << "the protected screen was never shown";
}

}  // namespace
