// The studio's light-script player and its simple test, over LedWizCalls.
//
// A run opens boards 1 to 16, plays the script's commands in order and releases the boards at its
// end, also when it was stopped. A fade moves every output one level a step towards its target in
// exactly 53 steps, sending the 32 levels after each step and pausing the fade delay between steps,
// then sends the targets: 54 PBA calls a fade. The levels last sent and the fade delay carry over
// from one line to the next and from one run to the next (PlayerState). Pauses go through Pause, whose
// Sleep answers false once the run is to stop, so a window can run the player on a worker and stop it.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "studio/hardware/rules/led_calls.h"
#include "studio/hardware/rules/light_script.h"

namespace nivora::studio::hardware {

inline constexpr int kFadeSteps = 53;

class Pause {
  public:
    virtual ~Pause() = default;
    // Waits MILLISECONDS; false when the run is to stop (at once or during the wait).
    virtual bool Sleep(std::int64_t milliseconds) = 0;
};

// A Pause on the steady clock that Stop() ends early from any thread.
class StoppablePause final : public Pause {
  public:
    bool Sleep(std::int64_t milliseconds) override;
    void Stop();
    void Reset();
    bool stopped() const;

  private:
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopped_ = false;
};

struct PlayerState {
    std::array<std::uint8_t, 32> current_levels{};
    std::int64_t fade_delay = 0;
};

// Plays COMMANDS. ON_LINE, when given, is told the index of each command before it plays. True when
// the run reached the end, false when it was stopped.
bool PlayScript(const std::vector<ScriptCommand>& commands, LedWizCalls& calls, Pause& pause, PlayerState& state,
                const std::function<void(std::size_t)>& on_line = {});

// The simple test: opens the 16 boards, sends the PBA then the SBA command of the editor's present
// controls, releases the boards. The player state is not touched.
void RunTestLines(const LevelsCommand& pba, const SbaCommand& sba, LedWizCalls& calls);

// The ten-second test of one board: opens it (false, sending nothing more, when it cannot be opened),
// lights every output with LEVELS at pulse 2, waits TEST_MS (or until stopped), then clears the board
// and releases the boards.
bool TestBoard(int board, const std::array<int, 32>& levels, LedWizCalls& calls, Pause& pause,
               std::int64_t test_ms = 10000);

} // namespace nivora::studio::hardware
