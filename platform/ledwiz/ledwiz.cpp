/*
 * Callers edit per-board state under mutex_ and mark open boards dirty; the writer thread copies
 * one dirty board's state, unlocks, and sends the difference from what the board last showed.
 * State moves from staged to wanted to shown, and shown is filled in only after a fully successful
 * send. Link calls that can block run under link_mutex_, so state changes need not wait for the
 * device. Where both locks are held, link_mutex_ is taken first; keep that order, or two threads
 * can deadlock.
 */
#include "platform/ledwiz/ledwiz.h"

#include <algorithm>
#include <cstdlib>

#include "platform/system/system.h"

namespace nivora::ledwiz {

namespace {

constexpr auto kListingLifetime = std::chrono::seconds(1);

// Clamps before narrowing: 300 becomes 255, where a bare cast would wrap it to 44.
std::uint8_t BankByte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

std::size_t IndexOf(int board) { return static_cast<std::size_t>(board - 1); }

bool IsValidOutput(int output) { return output >= 1 && output <= kOutputs; }

// The output must already be validated, since it indexes the array directly. Output 10 is bit 9,
// so it lands in banks[1] with mask 2.
void SetBit(Banks& banks, int output, bool on) {
    const auto bit = static_cast<std::size_t>(output - 1);
    const auto mask = static_cast<std::uint8_t>(1u << (bit % 8));
    if (on) {
        banks[bit / 8] = static_cast<std::uint8_t>(banks[bit / 8] | mask);
    } else {
        banks[bit / 8] = static_cast<std::uint8_t>(banks[bit / 8] & ~mask);
    }
}

std::string BoardList(const std::vector<int>& boards) {
    std::string text;
    for (int board : boards) text += (text.empty() ? "" : ",") + std::to_string(board);
    return text;
}

}  // namespace

LedWiz::LedWiz(std::unique_ptr<BoardLink> link, LedWizOptions options)
    : link_(std::move(link)), options_(options) {
    // Started in the body, when every member the loop reads has been built.
    writer_ = std::thread([this] { WriterLoop(); });
}

LedWiz::~LedWiz() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that the writer cannot miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
}

// The result points into boards_, so callers hold mutex_ for as long as they use it. Null means
// the identifier is outside 0xF0 to 0xFF.
LedWiz::Board* LedWiz::BoardOf(int device_id) {
    const auto number = BoardNumberOf(device_id);
    return number ? &boards_[IndexOf(*number)] : nullptr;
}

// Call with mutex_ held. A closed board is never marked, so Flush does not wait for it; its wanted
// state stays stored.
void LedWiz::MarkDirty(Board& board) {
    if (!board.open) return;
    board.dirty = true;
    wake_.notify_one();
}

// Call with mutex_ held, after the link has been opened or closed. Clearing shown makes the next
// send a full one, but nothing is queued here: a later MarkDirty starts it. The new epoch tells a
// writer already busy with this board to discard its result.
void LedWiz::OpenBoard(int number, bool opened) {
    Board& board = boards_[IndexOf(number)];
    board.open = opened;
    board.shown.reset();
    board.reopen = false;
    board.dirty = false;
    ++board.epoch;
}

void LedWiz::InitLedWizards() {
    std::vector<int> opened;
    std::vector<int> attached;
    std::string description;
    {
        std::lock_guard io(link_mutex_);
        for (std::uint16_t id : link_->AttachedProductIds()) {
            // Listings can hold other devices with the same vendor id, such as encoders 7 to 10;
            // they are skipped. Product id 0xF3 gives board 4.
            if (id < ProductIdOf(1) || id > ProductIdOf(kMaxBoards)) continue;
            const int number = id - ProductIdOf(1) + 1;
            attached.push_back(number);
            if (link_->Open(number)) opened.push_back(number);
        }
        description = link_->Describe();
    }
    std::lock_guard lock(mutex_);
    // A board that is attached but did not open is recorded as closed. Boards missing from the
    // listing keep their recorded state.
    for (int number : attached) {
        OpenBoard(number, std::find(opened.begin(), opened.end(), number) != opened.end());
    }
    if (!said_which_) {
        said_which_ = true;
        if (opened.empty()) {
            sys::Trace("LED-Wiz: no board found (" + description + "); the lights stay off\r\n");
        } else {
            sys::Trace("LED-Wiz: boards " + BoardList(opened) + " open (" + description + ")\r\n");
        }
    }
}

bool LedWiz::Init(int device_id) {
    const auto number = BoardNumberOf(device_id);
    if (!number) return false;
    bool opened = false;
    {
        std::lock_guard io(link_mutex_);
        opened = link_->Open(*number);
    }
    std::lock_guard lock(mutex_);
    OpenBoard(*number, opened);
    return opened;
}

void LedWiz::FreeAll() {
    std::lock_guard io(link_mutex_);
    for (int number = 1; number <= kMaxBoards; ++number) link_->Close(number);
    // Taken while link_mutex_ is still held, so no report can slip in between closing the boards
    // and recording them closed.
    std::lock_guard lock(mutex_);
    for (int number = 1; number <= kMaxBoards; ++number) OpenBoard(number, false);
    // OpenBoard dropped the pending work, so a waiting Flush may now have nothing left to wait
    // for.
    idle_.notify_all();
}

// Only a bad board or output is refused; the value is converted instead. 50 is stored as 130,
// while 60 and -1 both become 48.
bool LedWiz::PB(int device_id, int output, int value) {
    std::lock_guard lock(mutex_);
    Board* board = BoardOf(device_id);
    if (board == nullptr || !IsValidOutput(output)) return false;
    board->staged.levels[static_cast<std::size_t>(output - 1)] = WireLevel(value);
    return true;
}

bool LedWiz::StageOutput(int device_id, int output, bool on) {
    std::lock_guard lock(mutex_);
    Board* board = BoardOf(device_id);
    if (board == nullptr || !IsValidOutput(output)) return false;
    SetBit(board->staged.banks, output, on);
    return true;
}

bool LedWiz::SB(int device_id, int output) { return StageOutput(device_id, output, true); }

bool LedWiz::SBOFF(int device_id, int output) { return StageOutput(device_id, output, false); }

bool LedWiz::PULSE(int device_id, int speed) {
    std::lock_guard lock(mutex_);
    Board* board = BoardOf(device_id);
    if (board == nullptr) return false;
    board->staged.speed = ClampSpeed(speed);
    return true;
}

void LedWiz::PBCLEAR() {
    std::lock_guard lock(mutex_);
    for (Board& board : boards_) board.staged.levels.fill(0);
}

void LedWiz::SBCLEAR() {
    std::lock_guard lock(mutex_);
    for (Board& board : boards_) board.staged.banks.fill(0);
}

// Staged state is copied, not cleared, so later PB and SB calls build on what was applied. Closed
// boards get their wanted state too.
void LedWiz::APPLY() {
    std::lock_guard lock(mutex_);
    for (Board& board : boards_) {
        board.wanted = board.staged;
        MarkDirty(board);
    }
}

bool LedWiz::PBA(int device_id, const std::array<int, kOutputs>& values) {
    std::lock_guard lock(mutex_);
    Board* board = BoardOf(device_id);
    if (board == nullptr) return false;
    for (std::size_t i = 0; i < values.size(); ++i) board->staged.levels[i] = WireLevel(values[i]);
    // Only the levels move to wanted. Outputs switched by SB but not yet applied stay staged.
    board->wanted.levels = board->staged.levels;
    MarkDirty(*board);
    return true;
}

bool LedWiz::SBA(int device_id, int bank1, int bank2, int bank3, int bank4, int speed) {
    std::lock_guard lock(mutex_);
    Board* board = BoardOf(device_id);
    if (board == nullptr) return false;
    board->staged.banks = Banks{BankByte(bank1), BankByte(bank2), BankByte(bank3), BankByte(bank4)};
    board->staged.speed = ClampSpeed(speed);
    board->wanted.banks = board->staged.banks;
    // Banks and speed travel in the same report, so they are replaced together; staged levels
    // still wait for APPLY.
    board->wanted.speed = board->staged.speed;
    MarkDirty(*board);
    return true;
}

void LedWiz::LedWiz_AllLedOn() {
    std::lock_guard lock(mutex_);
    for (Board& board : boards_) {
        board.staged.banks.fill(0xFF);
        board.staged.levels.fill(kFullLevel);
        board.wanted.banks = board.staged.banks;
        board.wanted.levels = board.staged.levels;
        MarkDirty(board);
    }
}

// Levels are left alone, so switching an output on again brings back its earlier level.
void LedWiz::LedWiz_AllLedOff() {
    std::lock_guard lock(mutex_);
    for (Board& board : boards_) {
        board.staged.banks.fill(0);
        board.wanted.banks = board.staged.banks;
        MarkDirty(board);
    }
}

bool LedWiz::LedWiz_AllLedBlinkMode(int pattern) {
    if (pattern < 1 || pattern > 4) return false;
    std::lock_guard lock(mutex_);
    for (Board& board : boards_) {
        board.staged.banks.fill(0xFF);
        // Pattern 1 gives 129 and pattern 4 gives 132, already wire values, so WireLevel must not
        // be applied: it would turn them into 48.
        board.staged.levels.fill(static_cast<std::uint8_t>(128 + pattern));
        board.wanted.banks = board.staged.banks;
        board.wanted.levels = board.staged.levels;
        MarkDirty(board);
    }
    return true;
}

std::vector<std::uint16_t> LedWiz::AttachedProductIds() {
    // Read before the listing starts, so the time spent enumerating counts towards the cached
    // answer's age.
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(mutex_);
        if (attached_at_ && now - *attached_at_ < kListingLifetime) return attached_cache_;
    }
    std::vector<std::uint16_t> ids;
    {
        // mutex_ is free during enumeration, so other calls can still change state. Two callers
        // with a stale cache may both enumerate; the later store wins.
        std::lock_guard io(link_mutex_);
        ids = link_->AttachedProductIds();
    }
    std::lock_guard lock(mutex_);
    attached_cache_ = ids;
    attached_at_ = now;
    return ids;
}

// Reports attachment, not whether the board is open.
bool LedWiz::Wiz_GetDeviceStatus(int device_id) {
    const bool gpwiz = device_id >= 7 && device_id <= 10;
    if (!gpwiz && !BoardNumberOf(device_id)) return false;
    const auto ids = AttachedProductIds();
    return std::find(ids.begin(), ids.end(), static_cast<std::uint16_t>(device_id)) != ids.end();
}

void LedWiz::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] {
        // Both tests are needed: the writer clears dirty before it sends, so during a send only
        // writing_ shows that work remains.
        return !writing_ && std::none_of(boards_.begin(), boards_.end(), [](const Board& b) { return b.dirty; });
    });
}

bool LedWiz::IsOpen(int board) const {
    if (board < 1 || board > kMaxBoards) return false;
    std::lock_guard lock(mutex_);
    return boards_[IndexOf(board)].open;
}

BoardState LedWiz::Wanted(int board) const {
    // An invalid number gives a default state: outputs off, levels 0, speed 2.
    if (board < 1 || board > kMaxBoards) return {};
    std::lock_guard lock(mutex_);
    return boards_[IndexOf(board)].wanted;
}

std::string LedWiz::Describe() const {
    std::vector<int> open;
    {
        std::lock_guard lock(mutex_);
        for (int number = 1; number <= kMaxBoards; ++number) {
            if (boards_[IndexOf(number)].open) open.push_back(number);
        }
    }
    return link_->Describe() + ", open: " + (open.empty() ? std::string("none") : BoardList(open));
}

// Each pass handles one dirty board, lowest number first. stopping_ ends the loop only when no
// board is dirty, so pending states are still attempted at shutdown.
void LedWiz::WriterLoop() {
    std::optional<std::chrono::steady_clock::time_point> last_write;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] {
            return stopping_ || std::any_of(boards_.begin(), boards_.end(), [](const Board& b) { return b.dirty; });
        });
        const auto next = std::find_if(boards_.begin(), boards_.end(), [](const Board& b) { return b.dirty; });
        if (next == boards_.end()) break;  // stopping, and nothing is left to send

        const int number = static_cast<int>(next - boards_.begin()) + 1;
        Board& board = *next;
        // Cleared before unlocking, so a change made during the send marks the board again and
        // gets its own pass.
        board.dirty = false;
        writing_ = true;
        const BoardState wanted = board.wanted;
        const std::optional<BoardState> shown = board.shown;
        const bool reopen = board.reopen;
        // Remembered to detect an open or close that happens while the lock is released.
        const std::uint64_t epoch = board.epoch;
        lock.unlock();

        bool ok = true;
        const std::vector<Report> reports = ReportsToShow(wanted, shown);
        // A failed write also cleared shown, so a board to be reopened gets the full five reports.
        if (reopen && !reports.empty()) {
            std::lock_guard io(link_mutex_);
            ok = link_->Open(number);
        }
        for (const Report& report : reports) {
            if (!ok) break;
            if (last_write && options_.report_pace.count() > 0) {
                // Sleeps with neither lock held. The pace spans boards: at 10 ms, a full send of
                // five reports contains four waits, at least 40 ms.
                std::this_thread::sleep_until(*last_write + options_.report_pace);
            }
            // Locked per report, so Init or FreeAll can run between two reports.
            std::lock_guard io(link_mutex_);
            ok = link_->Write(number, report);
            last_write = std::chrono::steady_clock::now();
        }

        lock.lock();
        writing_ = false;
        // If the epoch moved, this result describes an earlier connection, and storing it would
        // make later sends skip reports the board needs.
        if (board.epoch == epoch) {
            if (ok) {
                board.shown = wanted;
                board.reopen = false;
            } else {
                // Some reports may have arrived before the failure, so the display is unknown. The
                // board is not marked dirty, so the retry waits for its next change.
                board.shown.reset();
                board.reopen = true;
            }
        }
        idle_.notify_all();
    }
}

std::unique_ptr<LedWiz> MakeSystemLedWiz() {
    LedWizOptions options;
    if (const char* pace = std::getenv("NIVORA_LEDWIZ_PACE_MS"); pace != nullptr && *pace != 0) {
        char* end = nullptr;
        const long ms = std::strtol(pace, &end, 10);
        // The whole text must be a number from 0 to 1000: "25" is used, while "25ms" and "1001"
        // leave the default.
        if (*end == 0 && ms >= 0 && ms <= 1000) options.report_pace = std::chrono::milliseconds(ms);
    }
    return std::make_unique<LedWiz>(MakeSystemBoardLink(), options);
}

}  // namespace nivora::ledwiz
