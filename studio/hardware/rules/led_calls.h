// The LED-Wiz operations the hardware manager calls, passed in so that tests record them: the boards'
// library in the program, a recording fake in tests. A board is named by its identifier byte, the
// board number plus 0xEF. Results other than Init's are not used.
#pragma once

#include <array>
#include <cstdint>

namespace nivora::studio::hardware {

class LedWizCalls {
  public:
    virtual ~LedWizCalls() = default;
    // Opens the board; nonzero when it was opened.
    virtual int Init(std::uint8_t id) = 0;
    // Stores output's profile value (sent by the next Apply).
    virtual void PB(std::uint8_t id, int output, int value) = 0;
    // Marks output switched on (sent by the next Apply).
    virtual void SB(std::uint8_t id, int output) = 0;
    virtual void Pulse(std::uint8_t id, int speed) = 0;
    // Sends the stored values.
    virtual void Apply() = 0;
    virtual void PBClear() = 0;
    virtual void SBClear() = 0;
    // On states of the 32 outputs and the global pulse, sent at once.
    virtual void SBA(std::uint8_t id, std::uint8_t bank1, std::uint8_t bank2, std::uint8_t bank3, std::uint8_t bank4,
                     int pulse) = 0;
    // The 32 profile values, sent at once.
    virtual void PBA(std::uint8_t id, const std::array<std::uint8_t, 32>& levels) = 0;
    // Releases every opened board.
    virtual void FreeAll() = 0;
};

inline constexpr std::uint8_t DeviceIdOfBoard(int board) { return static_cast<std::uint8_t>(board + 0xEF); }

} // namespace nivora::studio::hardware
