// Enhanced lists (title, origin configuration, reserved field, ROM file) from outside.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontend/lists/list_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CGameList list;
    list.Assign(ParseEnhancedListText(text));
    CStrArray excluded;
    RemoveExcludedNames(list, ParseExcludeText(text), excluded);
    return 0;
}
