#include "studio/hardware/rules/board_library_calls.h"

namespace nivora::studio::hardware {

BoardLibraryCalls::BoardLibraryCalls(std::unique_ptr<ledwiz::LedWiz> library) : library_(std::move(library)) {}

std::unique_ptr<BoardLibraryCalls> BoardLibraryCalls::FromEnvironment() {
    return std::make_unique<BoardLibraryCalls>(ledwiz::MakeSystemLedWiz());
}

int BoardLibraryCalls::Init(std::uint8_t id) { return library_->Init(id) ? 1 : 0; }
void BoardLibraryCalls::PB(std::uint8_t id, int output, int value) { library_->PB(id, output, value); }
void BoardLibraryCalls::SB(std::uint8_t id, int output) { library_->SB(id, output); }
void BoardLibraryCalls::Pulse(std::uint8_t id, int speed) { library_->PULSE(id, speed); }
void BoardLibraryCalls::Apply() { library_->APPLY(); }
void BoardLibraryCalls::PBClear() { library_->PBCLEAR(); }
void BoardLibraryCalls::SBClear() { library_->SBCLEAR(); }

void BoardLibraryCalls::SBA(std::uint8_t id, std::uint8_t bank1, std::uint8_t bank2, std::uint8_t bank3,
                            std::uint8_t bank4, int pulse) {
    library_->SBA(id, bank1, bank2, bank3, bank4, pulse);
}

void BoardLibraryCalls::PBA(std::uint8_t id, const std::array<std::uint8_t, 32>& levels) {
    std::array<int, 32> values{};
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = levels[k];
    library_->PBA(id, values);
}

void BoardLibraryCalls::FreeAll() {
    // What was asked for reaches the boards before they are released.
    library_->Flush();
    library_->FreeAll();
}

} // namespace nivora::studio::hardware
