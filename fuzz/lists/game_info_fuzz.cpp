// History files (".dat") and ".info" key files from outside.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontend/lists/chooser_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)ParseInfoKeyValues(text);
    for (const auto& line : ParseHistoryEntry(text, "pacman"))
        if (line.size() > 60) __builtin_trap();
    (void)ParseHistoryEntry(text, "");
    return 0;
}
