// Simulated boards, a fake clock and the front end's flags for the lighting tests.
#pragma once

#include <atomic>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "frontend/scripting/lights/light_thread.h"
#include "platform/ledwiz/ledwiz.h"
#include "platform/ledwiz/simulated_boards.h"
#include "tests/support/ledwiz_log.h"
#include "tests/support/temp_dir.h"

// A clock that moves only when a light thread sleeps. Before moving it waits until the boards have
// written everything asked for so far, so each log line carries the time of the step that sent it.
class FakeLightClock final : public ILightClock {
public:
    explicit FakeLightClock(nivora::ledwiz::LedWiz*& boards) : boards_(boards) {}

    bool Sleep(std::uint32_t ms, CLightStop& stop) override {
        if (boards_ != nullptr) boards_->Flush();
        now_ += ms;
        {
            std::lock_guard lock(mutex_);
            sleeps_.push_back(ms);
        }
        if (on_sleep) on_sleep(now_.load());
        return !stop.Requested();
    }
    std::uint32_t Now() const { return now_.load(); }
    std::vector<std::uint32_t> Sleeps() const {
        std::lock_guard lock(mutex_);
        return sleeps_;
    }
    // Called after each sleep with the new time (on the light thread).
    std::function<void(std::uint32_t now)> on_sleep;

private:
    nivora::ledwiz::LedWiz*& boards_;
    std::atomic<std::uint32_t> now_{0};
    mutable std::mutex mutex_;
    std::vector<std::uint32_t> sleeps_;
};

struct LightRig {
    explicit LightRig(std::vector<int> board_numbers = {1}) : clock(boards_ptr) {
        auto sim_link = std::make_unique<nivora::ledwiz::SimulatedBoards>(
            std::move(board_numbers), dir / "boards.log", [this] { return clock.Now(); });
        sim = sim_link.get();
        boards = std::make_unique<nivora::ledwiz::LedWiz>(std::move(sim_link),
                                                          nivora::ledwiz::LedWizOptions{std::chrono::milliseconds(0)});
        boards_ptr = boards.get();
        boards->InitLedWizards();
        // Every board starts known and dark; the log lines of that are not the test's.
        boards->APPLY();
        boards->Flush();
        primed = nivora::testing::ReadLedWizLog(dir / "boards.log").size();
    }
    ~LightRig() { clock.on_sleep = nullptr; }

    // The log lines after the start-up ones.
    std::vector<nivora::testing::LedWizLogLine> Log() {
        boards->Flush();
        auto lines = nivora::testing::ReadLedWizLog(dir / "boards.log");
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(primed, lines.size())));
        return lines;
    }
    // The "board: bytes" texts logged since the last call.
    std::vector<std::string> NewLines() {
        const auto all = nivora::testing::LedWizLogTexts(Log());
        std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen, all.size())), all.end());
        seen = all.size();
        return fresh;
    }

    nivora::testing::TempDir dir;
    nivora::ledwiz::LedWiz* boards_ptr = nullptr;
    FakeLightClock clock;
    nivora::ledwiz::SimulatedBoards* sim = nullptr;
    std::unique_ptr<nivora::ledwiz::LedWiz> boards;
    std::atomic<bool> saver_active{false};
    std::atomic<bool> game_running{false};
    std::size_t seen = 0;
    std::size_t primed = 0;
};
