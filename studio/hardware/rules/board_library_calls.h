// LedWizCalls over the boards' library (platform/ledwiz): real boards through hidapi, or the
// simulated board set when NIVORA_LEDWIZ_SIM names a log file.
#pragma once

#include <memory>

#include "platform/ledwiz/ledwiz.h"
#include "studio/hardware/rules/led_calls.h"

namespace nivora::studio::hardware {

class BoardLibraryCalls final : public LedWizCalls {
  public:
    explicit BoardLibraryCalls(std::unique_ptr<ledwiz::LedWiz> library);
    // The library over the link the environment asks for.
    static std::unique_ptr<BoardLibraryCalls> FromEnvironment();

    int Init(std::uint8_t id) override;
    void PB(std::uint8_t id, int output, int value) override;
    void SB(std::uint8_t id, int output) override;
    void Pulse(std::uint8_t id, int speed) override;
    void Apply() override;
    void PBClear() override;
    void SBClear() override;
    void SBA(std::uint8_t id, std::uint8_t bank1, std::uint8_t bank2, std::uint8_t bank3, std::uint8_t bank4,
             int pulse) override;
    void PBA(std::uint8_t id, const std::array<std::uint8_t, 32>& levels) override;
    void FreeAll() override;

    ledwiz::LedWiz& library() { return *library_; }

  private:
    std::unique_ptr<ledwiz::LedWiz> library_;
};

} // namespace nivora::studio::hardware
