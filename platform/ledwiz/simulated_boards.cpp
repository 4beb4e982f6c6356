/*
 * Keeps a set of boards in memory and treats reports as a device would, so the library can run
 * without hardware. A write to an open board is decoded by ApplyReport into that board's state,
 * added to a history and, when a log is open, appended as a text line. Callers can read back
 * states and history, inject write failures and list extra devices. One mutex guards this shared
 * state, because the writer thread and an inspecting thread may call at the same time.
 */
#include "platform/ledwiz/simulated_boards.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/system/system.h"

namespace nivora::ledwiz {

namespace {

// A decimal number from TEXT with blanks around it; nothing when anything else is there.
std::optional<int> ParseBoardNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // Two characters at most keeps the sum below 100, so it cannot overflow; "07" is 7 but "016"
    // is refused.
    if (text.empty() || text.size() > 2) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > kMaxBoards) return std::nullopt;
    return value;
}

SimulatedBoards::Clock SteadyClockFromNow() {
    const auto start = std::chrono::steady_clock::now();
    return [start] {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        // The millisecond count wraps to 0 after about 49 days.
        return static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    };
}

// An SBA report for board 2 at 1500 ms, with output 1 on and speed 2, reads "1500 2 40 01 00 00 00
// 02 00 00".
std::string LogLine(std::uint32_t ms, int board, const Report& report) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string line = std::to_string(ms) + ' ' + std::to_string(board);
    for (std::uint8_t byte : report) {
        line += ' ';
        line += kHex[byte >> 4];
        line += kHex[byte & 0x0F];
    }
    line += '\n';
    return line;
}

}  // namespace

// Bad entries are skipped and repeats dropped, keeping first-seen order: "3, 1,x,3" gives 3 and 1.
// Text without a valid number gives board 1, so the list is never empty.
std::vector<int> ParseSimulatedBoardList(std::string_view text) {
    std::vector<int> boards;
    while (true) {
        const std::size_t comma = text.find(',');
        if (const auto board = ParseBoardNumber(text.substr(0, comma))) {
            if (std::find(boards.begin(), boards.end(), *board) == boards.end()) boards.push_back(*board);
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (boards.empty()) boards.push_back(1);
    return boards;
}

SimulatedBoards::SimulatedBoards(std::vector<int> boards, std::filesystem::path log_path, Clock clock)
    : log_path_(std::move(log_path)), clock_(clock ? std::move(clock) : SteadyClockFromNow()) {
    for (int board : boards) {
        // Indexing the map is what creates the board, closed and in its default state.
        if (board >= 1 && board <= kMaxBoards) boards_[board];
    }
    if (!log_path_.empty()) {
        // Append mode keeps the lines of earlier runs. If opening fails, the simulation goes on
        // without a log.
        log_ = std::fopen(log_path_.c_str(), "ab");
        if (log_ == nullptr) {
            sys::Trace("LED-Wiz simulation: cannot open the log " + log_path_.string() + ": " +
                       std::strerror(errno) + "\r\n");
        }
    }
}

SimulatedBoards::~SimulatedBoards() {
    if (log_ != nullptr) std::fclose(log_);
}

std::vector<std::uint16_t> SimulatedBoards::AttachedProductIds() {
    std::lock_guard lock(mutex_);
    std::vector<std::uint16_t> ids(extra_devices_.begin(), extra_devices_.end());
    for (const auto& [number, board] : boards_) ids.push_back(ProductIdOf(number));
    std::sort(ids.begin(), ids.end());
    // An extra device may share a board's product id; sorting first lets unique drop the repeat.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

bool SimulatedBoards::Open(int board) {
    std::lock_guard lock(mutex_);
    const auto it = boards_.find(board);
    if (it == boards_.end()) return false;
    // The simulated display is not reset, so a reopened board still holds its last state.
    it->second.open = true;
    return true;
}

void SimulatedBoards::Close(int board) {
    std::lock_guard lock(mutex_);
    const auto it = boards_.find(board);
    if (it != boards_.end()) it->second.open = false;
}

bool SimulatedBoards::Write(int board, const Report& report) {
    std::lock_guard lock(mutex_);
    const auto it = boards_.find(board);
    if (it == boards_.end() || !it->second.open) return false;
    // Checked after the open test, so writes to closed boards do not use up injected failures. A
    // failed write leaves state, history and log unchanged, and the board stays open.
    if (failures_left_ > 0) {
        --failures_left_;
        return false;
    }
    ApplyReport(report, it->second.state, it->second.pba_position);
    written_.emplace_back(board, report);
    if (log_ != nullptr) {
        const std::string line = LogLine(clock_(), board, report);
        std::fwrite(line.data(), 1, line.size(), log_);
        // Flushed per line so the log can be followed while the program runs.
        std::fflush(log_);
    }
    return true;
}

std::string SimulatedBoards::Describe() const {
    std::lock_guard lock(mutex_);
    std::string text = "simulated boards";
    const char* separator = " ";
    for (const auto& [number, board] : boards_) {
        text += separator + std::to_string(number);
        separator = ",";
    }
    if (!log_path_.empty()) text += " -> " + log_path_.string();
    return text;
}

// Answers for closed boards too; empty means the board is not in the set.
std::optional<BoardState> SimulatedBoards::State(int board) const {
    std::lock_guard lock(mutex_);
    const auto it = boards_.find(board);
    if (it == boards_.end()) return std::nullopt;
    return it->second.state;
}

bool SimulatedBoards::IsOpen(int board) const {
    std::lock_guard lock(mutex_);
    const auto it = boards_.find(board);
    return it != boards_.end() && it->second.open;
}

std::vector<std::pair<int, Report>> SimulatedBoards::Written() const {
    std::lock_guard lock(mutex_);
    return written_;
}

void SimulatedBoards::FailNextWrites(int count) {
    std::lock_guard lock(mutex_);
    // Replaces any failures still pending instead of adding to them.
    failures_left_ = count;
}

void SimulatedBoards::AttachDevice(std::uint16_t product_id) {
    std::lock_guard lock(mutex_);
    // Only listed, never added to boards_, so Open does not succeed because of it.
    extra_devices_.push_back(product_id);
}

}  // namespace nivora::ledwiz
