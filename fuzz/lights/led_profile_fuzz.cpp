// Per-game light profiles (".led") from outside, as the profile loader reads them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontend/scripting/lights/led_profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const LedProfileCommand& command : ParseLedProfile(text)) {
        if (command.board < 0 || command.port < 0 || command.value < 0) __builtin_trap();
    }
    return 0;
}
