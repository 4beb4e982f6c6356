#include "tests/support/demo_cabinet_copy.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace nivora::testing {

namespace fs = std::filesystem;

fs::path PristineDemoCabinet() { return NIVORA_PRISTINE_DEMO_CABINET; }

DemoCabinetCopy::DemoCabinetCopy() {
    std::error_code ec;
    previous_folder_ = fs::current_path(ec);
    const fs::path from = PristineDemoCabinet();
    if (!fs::exists(from / ".made"))
        throw std::runtime_error("the demo cabinet " + from.string() + " has not been made (build demo_cabinet)");
    fs::copy(from, path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) throw std::runtime_error("cannot copy the demo cabinet into " + path().string() + ": " + ec.message());
}

DemoCabinetCopy::~DemoCabinetCopy() {
    std::error_code ec;
    if (!previous_folder_.empty()) fs::current_path(previous_folder_, ec);
}

void DemoCabinetCopy::UseAsHome() const {
    ::setenv("NIVORA_HOME", path().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

}  // namespace nivora::testing
