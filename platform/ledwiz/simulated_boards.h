// platform/ledwiz simulated board set: boards that exist only in memory and in a log file.
//
// Each report is decoded as a board decodes it (protocol.h) into that board's state, and one line is
// appended to the log file: milliseconds since the set was made, the board number, and the eight
// bytes in two-digit lower-case hexadecimal, all separated by single blanks and ended by "\n":
//     "12 1 40 ff 00 ff 00 02 00 00"
// The log is opened for appending and flushed after every line, so another process may read it at
// any time. A log that cannot be opened is reported once in the trace; the boards still work.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ledwiz/board_link.h"

namespace nivora::ledwiz {

// Board numbers from text such as "1,2" or " 3 , 16": numbers 1 to 16, in the order written,
// duplicates dropped; anything else is skipped. Empty text, or none valid, gives board 1.
std::vector<int> ParseSimulatedBoardList(std::string_view text);

class SimulatedBoards final : public BoardLink {
public:
    // Milliseconds since start for the log lines; by default a monotonic clock started here.
    using Clock = std::function<std::uint32_t()>;

    // BOARDS are the attached board numbers (1 to 16); LOG_PATH empty keeps no log.
    SimulatedBoards(std::vector<int> boards, std::filesystem::path log_path, Clock clock = {});
    ~SimulatedBoards() override;
    SimulatedBoards(const SimulatedBoards&) = delete;
    SimulatedBoards& operator=(const SimulatedBoards&) = delete;

    std::vector<std::uint16_t> AttachedProductIds() override;
    bool Open(int board) override;
    void Close(int board) override;
    bool Write(int board, const Report& report) override;
    std::string Describe() const override;

    // What board BOARD shows now (nothing for a board not in the set). Safe from any thread.
    std::optional<BoardState> State(int board) const;
    // Whether BOARD is open.
    bool IsOpen(int board) const;
    // Every report written so far, as (board, bytes), oldest first.
    std::vector<std::pair<int, Report>> Written() const;
    // The next COUNT writes fail (a board pulled out, a full USB queue).
    void FailNextWrites(int count);
    // Makes further product ids answer as attached (a GP-Wiz49 encoder is product id 7 to 10).
    void AttachDevice(std::uint16_t product_id);

private:
    struct Board {
        BoardState state;
        int pba_position = 0;
        bool open = false;
    };

    mutable std::mutex mutex_;
    std::map<int, Board> boards_;
    std::vector<std::uint16_t> extra_devices_;
    std::vector<std::pair<int, Report>> written_;
    std::filesystem::path log_path_;
    std::FILE* log_ = nullptr;
    Clock clock_;
    int failures_left_ = 0;
};

}  // namespace nivora::ledwiz
