// List caches left by a power cut or another program: the header test and the names.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontend/lists/list_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CListCacheHeader header{"C:\\Mame\\ROMS\\", "YES", "NO", 0x01D9A2B30000000FULL};
    for (const bool test_time : {true, false})
        if (const auto names = ParseGameListCache(text, header, test_time)) (void)names->size();
    const CListCacheHeader no_time{"C:\\Mame\\ROMS\\", "YES", "NO", std::nullopt};
    (void)ParseGameListCache(text, no_time, true);
    return 0;
}
