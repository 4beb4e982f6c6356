// The studio's light-script player over the boards' library and the simulated board set, with a fake
// clock that lets every step reach the boards before the next.
#include <gtest/gtest.h>

#include "platform/ledwiz/simulated_boards.h"
#include "studio/hardware/rules/board_library_calls.h"
#include "studio/hardware/rules/script_player.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio::hardware {
namespace {

// Counts the PBA calls on their way to the library.
class CountingCalls final : public LedWizCalls {
  public:
    explicit CountingCalls(LedWizCalls& inner) : inner_(inner) {}
    int Init(std::uint8_t id) override { return inner_.Init(id); }
    void PB(std::uint8_t id, int output, int value) override { inner_.PB(id, output, value); }
    void SB(std::uint8_t id, int output) override { inner_.SB(id, output); }
    void Pulse(std::uint8_t id, int speed) override { inner_.Pulse(id, speed); }
    void Apply() override { inner_.Apply(); }
    void PBClear() override { inner_.PBClear(); }
    void SBClear() override { inner_.SBClear(); }
    void SBA(std::uint8_t id, std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, int pulse) override {
        inner_.SBA(id, a, b, c, d, pulse);
    }
    void PBA(std::uint8_t id, const std::array<std::uint8_t, 32>& levels) override {
        ++pba_calls;
        inner_.PBA(id, levels);
    }
    void FreeAll() override { inner_.FreeAll(); }
    int pba_calls = 0;

  private:
    LedWizCalls& inner_;
};

// A fake clock: time moves on by the pause at once; before it does, what was sent reaches the boards.
class FlushingPause final : public Pause {
  public:
    explicit FlushingPause(ledwiz::LedWiz& library) : library_(library) {}
    bool Sleep(std::int64_t ms) override {
        library_.Flush();
        now_ms += ms;
        return true;
    }
    std::int64_t now_ms = 0;

  private:
    ledwiz::LedWiz& library_;
};

std::string Levels(int value) {
    std::string text;
    for (int k = 0; k < 32; ++k) text += "," + std::to_string(value);
    return text;
}

TEST(BoardPlayer, FadeOnSimulatedBoardsStepsDownToDark) {
    nivora::testing::TempDir tmp;
    auto link = std::make_unique<ledwiz::SimulatedBoards>(std::vector<int>{1, 2}, tmp / "led.log");
    ledwiz::SimulatedBoards& boards = *link;
    BoardLibraryCalls library(std::make_unique<ledwiz::LedWiz>(std::move(link), ledwiz::LedWizOptions{.report_pace = {}}));
    CountingCalls calls(library);
    FlushingPause pause(library.library());
    PlayerState state;
    auto parsed = ParseScript({"SBA:2,255,255,255,255,3", "PBA:2" + Levels(48), "FDEL:25", "FAD:2" + Levels(0)});
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
    EXPECT_TRUE(PlayScript(std::get<std::vector<ScriptCommand>>(parsed), calls, pause, state));

    EXPECT_EQ(calls.pba_calls, 1 + 54);
    EXPECT_EQ(pause.now_ms, 53 * 25);
    const auto shown = boards.State(2);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->levels, ledwiz::Levels{});
    EXPECT_EQ(shown->banks, (ledwiz::Banks{255, 255, 255, 255}));
    EXPECT_EQ(shown->speed, 3);
    // Board 2 saw every level from 48 down to 0 in turn (first byte of its first PBA report).
    std::vector<int> firsts;
    int position = 0;
    for (const auto& [board, report] : boards.Written()) {
        if (board != 2) continue;
        if (report[0] == ledwiz::kSbaMarker) {
            position = 0;
            continue;
        }
        if (position++ % 4 == 0 && (firsts.empty() || firsts.back() != report[0])) firsts.push_back(report[0]);
    }
    // (What the board showed before the PBA line, sent with the SBA line, comes first.)
    while (!firsts.empty() && firsts.front() != 48) firsts.erase(firsts.begin());
    std::vector<int> expected;
    for (int level = 48; level >= 0; --level) expected.push_back(level);
    EXPECT_EQ(firsts, expected);
    EXPECT_FALSE(boards.IsOpen(2)); // released at the end
    EXPECT_FALSE(tmp.Read("led.log").empty());
}

} // namespace
} // namespace nivora::studio::hardware
