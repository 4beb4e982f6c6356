/*
 * Plays parsed light scripts and two short tests through LedWizCalls. PlayScript opens the boards,
 * gives each command to PlayCommand and frees the boards; PlayCommand ends every command with a
 * Sleep, whose false answer ends the run. Stop may come from another thread and stays in force
 * until Reset, so a stopped pause must be reset before the next run.
 */
#include "studio/hardware/rules/script_player.h"

#include <chrono>
#include <type_traits>

namespace nivora::studio::hardware {

bool StoppablePause::Sleep(std::int64_t milliseconds) {
    std::unique_lock lock(mutex_);
    // The condition is tested before waiting, so a stop made earlier returns at once, and a
    // wake-up without a stop goes back to waiting. With 0 milliseconds the call only asks whether
    // to stop.
    if (milliseconds > 0)
        wake_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopped_; });
    return !stopped_;
}

void StoppablePause::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Changed under the mutex so that a sleeper cannot miss the wake-up between testing the
        // flag and starting to wait.
        stopped_ = true;
    }
    wake_.notify_all();
}

void StoppablePause::Reset() {
    std::lock_guard lock(mutex_);
    stopped_ = false;
}

bool StoppablePause::stopped() const {
    std::lock_guard lock(mutex_);
    return stopped_;
}

namespace {

void OpenAllBoards(LedWizCalls& calls) {
    for (int board = 1; board <= 16; ++board) calls.Init(DeviceIdOfBoard(board));
}

// One command; false when the run is to stop.
bool PlayCommand(const ScriptCommand& command, LedWizCalls& calls, Pause& pause, PlayerState& state) {
    return std::visit(
        [&](const auto& c) -> bool {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, WaitCommand>) {
                return pause.Sleep(c.milliseconds);
            } else if constexpr (std::is_same_v<T, FadeDelayCommand>) {
                state.fade_delay = c.milliseconds;
                return pause.Sleep(0);
            } else if constexpr (std::is_same_v<T, SbaCommand>) {
                calls.SBA(DeviceIdOfBoard(c.board), c.banks[0], c.banks[1], c.banks[2], c.banks[3], c.pulse);
                return pause.Sleep(0);
            } else if constexpr (std::is_same_v<T, LevelsCommand>) {
                const std::uint8_t id = DeviceIdOfBoard(c.board);
                if (c.fade) {
                    // Going from 0 to 48 takes 48 steps, and the other 5 resend 48. The delay
                    // follows every step, so 20 ms makes a fade last about 1060 ms.
                    for (int step = 0; step < kFadeSteps; ++step) {
                        for (std::size_t k = 0; k < 32; ++k) {
                            auto& level = state.current_levels[k];
                            if (level < c.levels[k]) ++level;
                            else if (level > c.levels[k]) --level;
                        }
                        calls.PBA(id, state.current_levels);
                        // A stop here leaves the levels just sent in the state, and the next fade
                        // starts from them.
                        if (!pause.Sleep(state.fade_delay)) return false;
                    }
                }
                // Levels more than 53 apart are not reached by the steps: from 0 to 100 the loop
                // ends at 53 and this call jumps to 100.
                calls.PBA(id, c.levels);
                state.current_levels = c.levels;
                return pause.Sleep(0);
            } else {
                return pause.Sleep(0);
            }
        },
        command);
}

} // namespace

bool PlayScript(const std::vector<ScriptCommand>& commands, LedWizCalls& calls, Pause& pause, PlayerState& state,
                const std::function<void(std::size_t)>& on_line) {
    OpenAllBoards(calls);
    bool finished = true;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (on_line) on_line(i);
        if (!PlayCommand(commands[i], calls, pause, state)) {
            finished = false;
            break;
        }
    }
    calls.FreeAll();
    return finished;
}

void RunTestLines(const LevelsCommand& pba, const SbaCommand& sba, LedWizCalls& calls) {
    OpenAllBoards(calls);
    calls.PBA(DeviceIdOfBoard(pba.board), pba.levels);
    calls.SBA(DeviceIdOfBoard(sba.board), sba.banks[0], sba.banks[1], sba.banks[2], sba.banks[3], sba.pulse);
    calls.FreeAll();
}

bool TestBoard(int board, const std::array<int, 32>& levels, LedWizCalls& calls, Pause& pause, std::int64_t test_ms) {
    const std::uint8_t id = DeviceIdOfBoard(board);
    if (calls.Init(id) == 0) return false;
    calls.PBClear();
    calls.SBClear();
    calls.Pulse(id, 2);
    for (int k = 1; k <= 32; ++k) {
        calls.PB(id, k, levels[static_cast<std::size_t>(k - 1)]);
        calls.SB(id, k);
    }
    calls.Apply();
    // The answer is ignored on purpose of order: the clearing and freeing below must run after a
    // stop as well.
    pause.Sleep(test_ms);
    calls.PBClear();
    calls.SBClear();
    calls.Apply();
    calls.FreeAll();
    return true;
}

} // namespace nivora::studio::hardware
