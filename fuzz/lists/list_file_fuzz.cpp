// List files, exclusion lists and user lists from outside.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontend/lists/list_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CGameList list;
    list.Assign(ParseGameListText(text, nullptr));
    CStrArray excluded;
    RemoveExcludedNames(list, ParseExcludeText(text), excluded);
    CGameList favourites;
    favourites.Assign(ParseUserListText(text));
    (void)FormatUserListText(favourites, true, "ZIP");
    return 0;
}
