// The 113 keys of the fixed-key layout format: one entry per key with its member, kind and default.
// SetLayoutDefaults and the fixed-key reader work from this table; the script object's layout
// properties can look members up by key through FindFixedLayoutKey.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct CLayoutFileFields;

enum class FixedLayoutKeyKind : std::uint8_t {
    Integer,      // decimal
    Colour,       // decimal COLORREF, stored as read
    PixelColour,  // decimal COLORREF, stored as a 16-bit 5-6-5 pixel value (TRANSPARENT_COLOR)
    Text,         // as written (the *_VISIBLE flags count as on only when exactly "YES")
};

struct FixedLayoutKey {
    std::string_view key;  // upper case
    FixedLayoutKeyKind kind;
    std::int32_t CLayoutFileFields::*number_member;  // null for text keys
    std::string CLayoutFileFields::*text_member;     // null for the others
    std::int32_t number_default;
    std::string_view text_default;
};

std::span<const FixedLayoutKey> FixedLayoutKeys();
// The entry of KEY, compared without regard to ASCII case, or null.
const FixedLayoutKey* FindFixedLayoutKey(std::string_view key);
