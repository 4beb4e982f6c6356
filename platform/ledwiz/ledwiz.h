// platform/ledwiz: the LED-Wiz output boards' library, over hidapi or a simulated board set.
//
// Stands in for the boards' vendor library. Its operations keep the names the front end and the
// studio know them by. Boards are named by their identifier byte (protocol.h: 0xF0 board 1 up to
// 0xFF board 16) and outputs by 1 to 32; any other identifier or output is refused (the call returns
// false and changes nothing), never written into another board's state.
//
// Staging and sending:
//   - PB, SB, SBOFF, PULSE, PBCLEAR and SBCLEAR change the staged state only; APPLY makes the
//     staged state of every board the state to show. PBA, SBA and the three "all" operations change
//     what to show at once (and the staged state with it).
//   - Levels reach the wire as protocol.h's WireLevel says (0-48 as they are, 49-52 the built-in
//     effects, anything else 48); pulse speeds are forced into 1 to 7, bank values into 0 to 255.
//   - No call waits for the boards: one writer thread per library object sends the reports, about
//     report_pace apart (the boards drop reports that come too fast), merging changes that arrive
//     while it is busy so that only the newest state of each board is sent.
//   - A shadow of what each board shows lets the writer send only what changed: an SBA report when
//     the on bits or the speed changed, the four PBA reports when a level changed. After Init,
//     InitLedWizards, FreeAll or a failed write the board's state is unknown and the next send
//     carries all of it (a failed board is opened again first).
//   - Only open boards are sent anything; the state of a board that is not open is kept for when it is.
// Threads: every operation may be called from any thread at the same time (one lock).
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ledwiz/board_link.h"
#include "platform/ledwiz/protocol.h"

namespace nivora::ledwiz {

struct LedWizOptions {
    // Least time between two reports (any board). About 10 ms suits the boards; tests use 0.
    std::chrono::milliseconds report_pace{10};
};

class LedWiz {
public:
    explicit LedWiz(std::unique_ptr<BoardLink> link, LedWizOptions options = {});
    // Sends what is still pending (at most a few reports per board), then ends the writer thread.
    ~LedWiz();
    LedWiz(const LedWiz&) = delete;
    LedWiz& operator=(const LedWiz&) = delete;

    // Opens every attached board. The first call with no board attached says once in the trace that
    // the lights are off; the first call that finds boards names them once.
    void InitLedWizards();
    // Opens one board; true when it is open.
    bool Init(int device_id);
    // Closes every open board (their states become unknown).
    void FreeAll();

    bool PB(int device_id, int output, int value);
    bool SB(int device_id, int output);
    bool SBOFF(int device_id, int output);
    bool PULSE(int device_id, int speed);
    void PBCLEAR();  // every staged level 0
    void SBCLEAR();  // every staged output off
    void APPLY();

    // The 32 levels of one board, output 1 first.
    bool PBA(int device_id, const std::array<int, kOutputs>& values);
    // The on bits of one board (bank n bit j is output 8(n-1)+j+1) and its pulse speed.
    bool SBA(int device_id, int bank1, int bank2, int bank3, int bank4, int speed);

    // Every output of every board on at full level / off / blinking in built-in effect 1 to 4
    // (every level 128 + PATTERN, every output on; another pattern is refused).
    void LedWiz_AllLedOn();
    void LedWiz_AllLedOff();
    bool LedWiz_AllLedBlinkMode(int pattern);

    // Whether the device of this maker with product id DEVICE_ID is attached: the LED-Wiz boards
    // 0xF0 to 0xFF and the GP-Wiz49 encoders 7 to 10 (unverified on a real encoder); false for any
    // other value. Answers from a listing at most a second old (the diagnostics ask every frame).
    bool Wiz_GetDeviceStatus(int device_id);

    // Returns once every report asked for so far has been written (or has failed).
    void Flush();
    // Whether board 1 to 16 is open.
    bool IsOpen(int board) const;
    // What the library would show on board 1 to 16 once everything is sent (staged changes that
    // were not applied are not in it).
    BoardState Wanted(int board) const;
    // One line for the trace: the link and the open boards.
    std::string Describe() const;

private:
    struct Board {
        BoardState staged;
        BoardState wanted;
        std::optional<BoardState> shown;  // empty: unknown
        bool open = false;
        bool dirty = false;
        bool reopen = false;  // the last write failed
        std::uint64_t epoch = 0;  // moves on at every open and close
    };

    Board* BoardOf(int device_id);
    void MarkDirty(Board& board);
    bool StageOutput(int device_id, int output, bool on);
    void OpenBoard(int number, bool opened);
    void WriterLoop();
    std::vector<std::uint16_t> AttachedProductIds();

    std::unique_ptr<BoardLink> link_;
    LedWizOptions options_;

    mutable std::mutex mutex_;  // everything below
    std::condition_variable wake_;   // the writer: work or stop
    std::condition_variable idle_;   // Flush: the writer has nothing left
    std::array<Board, kMaxBoards> boards_{};
    bool writing_ = false;
    bool stopping_ = false;
    bool said_which_ = false;
    std::vector<std::uint16_t> attached_cache_;
    std::optional<std::chrono::steady_clock::time_point> attached_at_;

    std::mutex link_mutex_;  // calls into link_ (taken without mutex_ held, or after it is released)
    std::thread writer_;
};

// The library over the link the environment asks for (board_link.h's MakeSystemBoardLink), with the
// report pace from NIVORA_LEDWIZ_PACE_MS when that is a number of milliseconds (default 10).
std::unique_ptr<LedWiz> MakeSystemLedWiz();

}  // namespace nivora::ledwiz
