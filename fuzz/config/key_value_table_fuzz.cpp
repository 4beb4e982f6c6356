// Lookup files (display names, clone lists, translations, layout maps) from outside.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontend/core/key_value_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CKeyValueTable table;
    table.ParseQuoted(text);
    if (table.GetCount() > 0) (void)table.Lookup(table.GetKey(0));
    table.ParseUnquoted(text);
    (void)table.Lookup("PACMAN");
    return 0;
}
