// Launch and return on the real program: NivoraMain on a fresh copy of the demo cabinet under SDL's
// offscreen driver, its Classics screen's emulator a stand-in shell script that notes (wall clock)
// when it starts and when it ends after 0.3 s. A player thread presses the start key a number of
// times, each time waiting for the game's end and the next frame. Measured, per game:
//   - KeyToEmulatorStart: the key pushed into SDL's queue to the stand-in's first line;
//   - EmulatorEndToNextFrame: the stand-in's last line to the next presented frame (the program's
//     "#FRAME AFTER GAME" trace line, caught by a trace hook).
// Both come from one session of the program; each iteration is one game (manual time).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "frontend/program/program_main.h"
#include "platform/system/system.h"
#include "tests/support/sdl_keys.h"

namespace fs = std::filesystem;

namespace {

constexpr int kGames = 12;

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The stamps (last word of each line starting with PREFIX) of FILE.
std::vector<double> Stamps(const fs::path& file, const std::string& prefix) {
    std::vector<double> stamps;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) == 0) stamps.push_back(std::stod(line.substr(line.rfind(' ') + 1)));
    }
    return stamps;
}

struct Session {
    std::vector<double> key_to_start_s;
    std::vector<double> end_to_frame_s;
    std::string error;
};

// The stamps of the program's frame trace lines, from the trace hook.
class FrameStamps {
public:
    void Note(std::string_view text) {
        const std::pair<std::string_view, std::vector<double>*> kinds[] = {{"#FRAME FIRST ", &first_},
                                                                          {"#FRAME AFTER GAME ", &after_game_}};
        for (const auto& [prefix, stamps] : kinds) {
            if (text.substr(0, prefix.size()) != prefix) continue;
            const double stamp = std::stod(std::string(text.substr(prefix.size())));
            std::lock_guard lock(mutex_);
            stamps->push_back(stamp);
            changed_.notify_all();
        }
    }
    // Waits (up to 10 s) until COUNT frames after a game were noted; the COUNT-th stamp, or 0.
    double AfterGame(std::size_t count) { return Wait(after_game_, count); }
    double First() { return Wait(first_, 1); }

private:
    double Wait(const std::vector<double>& stamps, std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(10), [&] { return stamps.size() >= count; });
        return stamps.size() >= count ? stamps[count - 1] : 0.0;
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<double> first_;
    std::vector<double> after_game_;
};

// Waits (up to 10 s) until FILE has COUNT stamps starting with PREFIX; the COUNT-th, or 0.
double WaitStamp(const fs::path& file, const std::string& prefix, std::size_t count) {
    for (int i = 0; i < 10000; ++i) {
        const auto stamps = Stamps(file, prefix);
        if (stamps.size() >= count) return stamps[count - 1];
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0.0;
}

Session RunSession() {
    Session session;
    const fs::path cabinet = fs::temp_directory_path() / ("nivora-launch-bench-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(cabinet, ec);
    fs::copy(NIVORA_PRISTINE_DEMO_CABINET, cabinet, fs::copy_options::recursive, ec);
    if (ec) {
        session.error = "cannot copy the demo cabinet: " + ec.message();
        return session;
    }
    const fs::path log = cabinet / "Emulator" / "timing.log";
    std::ofstream(cabinet / "Emulator" / "timing-emulator.sh")
        << "#!/bin/sh\n"
           "here=$(dirname \"$0\")\n"
           "echo \"started $(date +%s.%N)\" >> \"$here/timing.log\"\n"
           "sleep 0.3\n"
           "echo \"ended $(date +%s.%N)\" >> \"$here/timing.log\"\n";
    fs::permissions(cabinet / "Emulator" / "timing-emulator.sh", fs::perms::owner_all);
    std::ofstream(cabinet / "config.nivora", std::ios::binary) << "ConfigName=Projects\\Demo\\Classics.LIST.CFG\r\n";
    std::ofstream(cabinet / "Projects/Demo/Classics.LIST.CFG", std::ios::binary | std::ios::app)
        << "\r\nMAMEEXE=Emulator\\timing-emulator.sh\r\n";
    ::setenv("NIVORA_HOME", cabinet.c_str(), 1);
    ::setenv("NIVORA_KEYTRAP", "none", 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);

    FrameStamps frames;
    nivora::sys::SetTraceHook([&](std::string_view text) { frames.Note(text); });
    bool done = false;
    std::mutex done_mutex;
    std::thread player([&] {
        if (frames.First() == 0.0) session.error = "no first frame";
        for (int game = 1; game <= kGames && session.error.empty(); ++game) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const double pressed = WallSeconds();
            nivora::testing::PushKey(SDL_SCANCODE_RETURN);
            const double started = WaitStamp(log, "started", static_cast<std::size_t>(game));
            const double next_frame = frames.AfterGame(static_cast<std::size_t>(game));
            const double ended = WaitStamp(log, "ended", static_cast<std::size_t>(game));
            if (started == 0.0 || next_frame == 0.0 || ended == 0.0) {
                session.error = "game " + std::to_string(game) + " did not start, end or come back";
                break;
            }
            session.key_to_start_s.push_back(started - pressed);
            session.end_to_frame_s.push_back(next_frame - ended);
        }
        for (;;) {
            {
                std::lock_guard lock(done_mutex);
                if (done) break;
            }
            nivora::testing::PushKey(SDL_SCANCODE_ESCAPE);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    const char* argv[] = {"nivora"};
    NivoraMain(1, argv);
    {
        std::lock_guard lock(done_mutex);
        done = true;
    }
    player.join();
    nivora::sys::SetTraceHook({});
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(cabinet, ec);
    return session;
}

const Session& TheSession() {
    static const Session session = RunSession();
    return session;
}

void Report(benchmark::State& state, const std::vector<double>& seconds) {
    if (!TheSession().error.empty()) {
        state.SkipWithError(TheSession().error.c_str());
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) state.SetIterationTime(seconds[i++ % seconds.size()]);
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    state.counters["median_ms"] = sorted[sorted.size() / 2] * 1000.0;
    state.counters["max_ms"] = sorted.back() * 1000.0;
}

void KeyToEmulatorStart(benchmark::State& state) { Report(state, TheSession().key_to_start_s); }
BENCHMARK(KeyToEmulatorStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kGames);

void EmulatorEndToNextFrame(benchmark::State& state) { Report(state, TheSession().end_to_frame_s); }
BENCHMARK(EmulatorEndToNextFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kGames);

}  // namespace

BENCHMARK_MAIN();
