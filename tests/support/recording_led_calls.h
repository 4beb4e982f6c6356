// LED-Wiz calls recorded as text lines ("Init f0", "PBA f1 47,47,...", "FreeAll"), for tests of the
// hardware manager's logic. Init answers nonzero for the boards listed in ATTACHED.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "studio/hardware/rules/led_calls.h"

namespace nivora::studio::hardware::testing {

class RecordingLedCalls final : public LedWizCalls {
  public:
    explicit RecordingLedCalls(std::set<int> attached = {1}) : attached_(std::move(attached)) {}

    int Init(std::uint8_t id) override {
        Record("Init " + Hex(id));
        return attached_.count(id - 0xEF) ? 1 : 0;
    }
    void PB(std::uint8_t id, int output, int value) override {
        Record("PB " + Hex(id) + " " + std::to_string(output) + " " + std::to_string(value));
    }
    void SB(std::uint8_t id, int output) override { Record("SB " + Hex(id) + " " + std::to_string(output)); }
    void Pulse(std::uint8_t id, int speed) override { Record("PULSE " + Hex(id) + " " + std::to_string(speed)); }
    void Apply() override { Record("APPLY"); }
    void PBClear() override { Record("PBCLEAR"); }
    void SBClear() override { Record("SBCLEAR"); }
    void SBA(std::uint8_t id, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4, int pulse) override {
        Record("SBA " + Hex(id) + " " + std::to_string(b1) + "," + std::to_string(b2) + "," + std::to_string(b3) +
               "," + std::to_string(b4) + " " + std::to_string(pulse));
    }
    void PBA(std::uint8_t id, const std::array<std::uint8_t, 32>& levels) override {
        std::string text = "PBA " + Hex(id) + " ";
        for (std::size_t k = 0; k < levels.size(); ++k) text += (k ? "," : "") + std::to_string(levels[k]);
        Record(text);
    }
    void FreeAll() override { Record("FreeAll"); }

    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }

  private:
    static std::string Hex(int id) {
        static const char* const kDigits = "0123456789abcdef";
        return {kDigits[(id >> 4) & 15], kDigits[id & 15]};
    }
    void Record(std::string text) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(text));
    }
    std::set<int> attached_;
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

} // namespace nivora::studio::hardware::testing
