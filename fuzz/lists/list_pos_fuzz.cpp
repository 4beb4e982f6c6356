// List position files (".mem") of any length and content.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontend/lists/list_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto pos = ParseListPos(bytes)) {
        for (const std::int64_t count : {0LL, 1LL, 12LL, 40000LL, 0x7FFFFFFFLL})
            if (IsListPosInRange(*pos, count)) {
                const std::int64_t index = static_cast<std::int64_t>(pos->m_nTop) + pos->m_nRow;
                if (index < 0 || index >= count) __builtin_trap();
            }
        (void)FormatListPos(*pos, 1);
    }
    return 0;
}
