// platform/ledwiz protocol: the board numbers, identifiers and report bytes of the LED-Wiz boards.
//
// Pure functions, no I/O. A board is a USB HID device with vendor id 0xFAFA and product id
// 0x00F0 + board number - 1 (boards 1 to 16). Callers name a board by its identifier byte, the
// board number plus 0xEF (0xF0 for board 1 up to 0xFF for board 16); outputs are 1 to 32.
//
// Each report is 8 bytes (no report id):
//   SBA: 64, four bank bytes (bit 0 of bank 1 is output 1, bank n bit j is output 8(n-1)+j+1),
//        the pulse speed 1 to 7, two zeros.
//   PBA: four consecutive reports of eight output values each, outputs 1 to 32 in order; 0 to 48 a
//        brightness, 129 to 132 the board's built-in effects. A PBA report never begins with 64.
// Checked against a real board: nothing yet. The layout above follows the boards' published
// protocol notes; the points that most need a board to confirm are marked "unverified" below.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace nivora::ledwiz {

inline constexpr std::uint16_t kVendorId = 0xFAFA;
inline constexpr int kMaxBoards = 16;
inline constexpr int kOutputs = 32;
inline constexpr int kBanks = 4;
inline constexpr std::uint8_t kFirstDeviceId = 0xF0;   // board 1
inline constexpr std::uint8_t kSbaMarker = 64;         // first byte of an SBA report
inline constexpr std::uint8_t kFullLevel = 48;         // brightest level
inline constexpr std::uint8_t kFirstEffectWire = 129;  // built-in effect 1 on the wire (unverified)
inline constexpr int kMinSpeed = 1;
inline constexpr int kMaxSpeed = 7;
inline constexpr int kDefaultSpeed = 2;  // our choice for a board nobody has set

using Report = std::array<std::uint8_t, 8>;
using Levels = std::array<std::uint8_t, kOutputs>;  // wire values, output 1 first
using Banks = std::array<std::uint8_t, kBanks>;     // bank 1 first

// 1 to 16 for the identifiers 0xF0 to 0xFF; nothing for any other value.
constexpr std::optional<int> BoardNumberOf(int device_id) {
    if (device_id < kFirstDeviceId || device_id > 0xFF) return std::nullopt;
    return device_id - kFirstDeviceId + 1;
}
// The identifier of board 1 to 16 (0xF0 to 0xFF).
constexpr std::uint8_t DeviceIdOf(int board) { return static_cast<std::uint8_t>(kFirstDeviceId + board - 1); }
// The USB product id of board 1 to 16 (0x00F0 to 0x00FF): equal to its identifier.
constexpr std::uint16_t ProductIdOf(int board) { return static_cast<std::uint16_t>(0x00F0 + board - 1); }

// A profile value as the board is sent it: 0 to 48 unchanged, 49 to 52 (the built-in effects) as
// 129 to 132, anything else 48, so a level above full never reaches the wire as such.
constexpr std::uint8_t WireLevel(int value) {
    if (value >= 0 && value <= kFullLevel) return static_cast<std::uint8_t>(value);
    if (value >= 49 && value <= 52) return static_cast<std::uint8_t>(value + 80);
    return kFullLevel;
}
// A pulse speed forced into 1 to 7.
constexpr std::uint8_t ClampSpeed(int speed) {
    return static_cast<std::uint8_t>(speed < kMinSpeed ? kMinSpeed : speed > kMaxSpeed ? kMaxSpeed : speed);
}

// What one board shows: the on bits, the pulse speed and the 32 levels (wire values).
struct BoardState {
    Banks banks{};
    std::uint8_t speed = kDefaultSpeed;
    Levels levels{};
    bool operator==(const BoardState&) const = default;
};

Report MakeSbaReport(const Banks& banks, std::uint8_t speed);
// The four PBA reports for LEVELS, outputs 1-8 first.
std::array<Report, 4> MakePbaReports(const Levels& levels);
// The reports that take a board from SHOWN to WANTED: an SBA when the banks or the speed differ,
// the four PBA reports when any level differs; SBA first. SHOWN empty (unknown) sends both.
// (Unverified: that the board's PBA position starts at output 1 again after an SBA and otherwise
// wraps after four PBA reports; we only ever send all four in a row, SBA first.)
std::vector<Report> ReportsToShow(const BoardState& wanted, const std::optional<BoardState>& shown);

// Decodes REPORT into STATE as a board does; PBA_POSITION (0 to 3) is the board's next PBA report,
// set back to 0 by an SBA report and moved on by each PBA report.
void ApplyReport(const Report& report, BoardState& state, int& pba_position);

}  // namespace nivora::ledwiz
