// The item keys of the item layout format: one entry per key with the field it sets, its kind and
// its default. CLayoutItem::Reset and the item reader both work from this table, so a key's field,
// kind and default have one source.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "frontend/display/layout_item.h"

enum class LayoutItemKeyKind : std::uint8_t {
    Integer,  // decimal
    Switch,   // decimal, -1 on and 0 off
    Colour,   // decimal COLORREF
    Text,     // as written
};

struct LayoutItemKey {
    std::string_view key;  // lower case, as the reader compares it (the editor writes "hasSelection")
    LayoutItemKeyKind kind;
    std::int32_t CLayoutItem::*number_member;  // null for text keys
    std::string CLayoutItem::*text_member;     // null for the others
    std::int32_t number_default;
    std::string_view text_default;
};

// Every item key, in field order. The editor's spellings are kept ("bitmapfontwitdth", "defaultext").
std::span<const LayoutItemKey> LayoutItemKeys();
// The entry of a lower-cased item KEY, or null.
const LayoutItemKey* FindLayoutItemKey(std::string_view key);

// The prefixes that name the 39 items, by item index ("snap", "listtxt", ..., "reflection7").
std::span<const std::string_view> LayoutItemPrefixes();
// The item index of a lower-cased PREFIX (whole-text match), or -1.
int FindLayoutItemPrefix(std::string_view prefix);

// The layout-wide keys of the item format ("resolutionx", "resolutiony", "loopmp3", "transparent",
// "control").
bool IsItemLayoutGlobalKey(std::string_view prefix);
