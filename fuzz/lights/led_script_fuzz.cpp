// Light scripts (".seq") from outside, as the light-script player reads them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontend/scripting/lights/led_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const LedScriptStep& step : ParseLedScript(text)) {
        if (step.board < 0 || step.value < 0) __builtin_trap();
        for (int value : step.values) {
            if (value < 0) __builtin_trap();
        }
    }
    return 0;
}
