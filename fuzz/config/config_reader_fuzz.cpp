// Screen, global, per-game command and key files from outside.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontend/core/front_end_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CFrontEndConfig config("Nivora.cfg");
    config.ParseConfigText(text);
    config.ParseGlobalText(text);
    config.ParseExceptionText(text);
    config.ParseKeyText(text);
    (void)config.FindException("PACMAN");
    config.ResetFileDefaults();
    return 0;
}
