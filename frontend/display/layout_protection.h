// Protected layout lines: a layout file whose first non-comment line is the header "TAL=..." stores
// every later line with an amount added to each byte (modulo 256) that depends on the line's
// counter (1 for the first line after the header, one more after each non-comment line; a comment
// line uses the current counter and does not advance it):
//   - first manner (fixed-key format):  amount = counter + offset;
//   - second manner (item format):      amount = counter % modulus + offset.
//
// Owners' files were written by the layout editor with its own offset and modulus, which this
// program is never told. The reader finds them from the data: protected lines hold known keys
// (the fixed keys, or item prefixes with item keys and the layout-wide keys) before their "=", so
// the constants under which the first protected lines read as known keys are the editor's; they
// are then kept for the rest of the file. A modulus larger than the lines looked at is settled
// later, at the first line that only reads as a known key after the counter has wrapped.
//
// Our own writer uses kDefaultLayoutProtection.
#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nivora::layout {

enum class ProtectionManner : std::uint8_t {
    First,   // fixed-key format
    Second,  // item format
};

struct LayoutProtection {
    std::uint8_t offset = 0;
    std::uint32_t modulus = 1;  // second manner only; at least 1
    friend bool operator==(const LayoutProtection&, const LayoutProtection&) = default;
};

// The constants our own writer uses. With them the amounts of the second manner stay within 7..19
// and those of the first manner below 140 for files of up to 132 lines, so no printable character
// is ever written as a line-end or other control byte.
inline constexpr LayoutProtection kDefaultLayoutProtection{7, 13};

// The amount for a line with COUNTER.
std::uint8_t ProtectionAmount(ProtectionManner manner, const LayoutProtection& constants, std::uint32_t counter);

// Subtracts (undo) or adds (protect) AMOUNT to every byte, modulo 256.
std::string UnprotectLine(std::string_view line, std::uint8_t amount);
std::string ProtectLine(std::string_view line, std::uint8_t amount);

// Writes a protected layout file: HEADER_LINE as it is, then every line of LINES protected with its
// counter (comment lines, those starting with "//", keep the counter); lines end with CR LF.
std::string ProtectLayoutText(std::string_view header_line, std::span<const std::string> lines,
                              ProtectionManner manner, const LayoutProtection& constants = kDefaultLayoutProtection);

// Whether a key (the undone text before the first "=") is one the format knows.
using KnownLayoutKeyTest = bool (*)(std::string_view key);

struct UnprotectResult {
    std::vector<std::string> lines;  // every line undone, comments included
    LayoutProtection constants;      // as found (the default when no line read as a known key)
    bool found = false;              // some line read as a known key
};

// Undoes PROTECTED_LINES, the file's lines after its header as stored, finding the constants on the
// way: the offset (and modulus) under which the most of the first kLayoutProtectionWindow lines read
// as known keys (KNOWN). A modulus larger than those lines is settled at the first later line that
// only reads as a known key once the counter has wrapped; the lines since the last line that read
// well are then undone again with it.
UnprotectResult UnprotectLayoutLines(std::span<const std::string> protected_lines, ProtectionManner manner,
                                     KnownLayoutKeyTest known);

inline constexpr std::size_t kLayoutProtectionWindow = 64;

// Reports on the trace output that a protected file held lines but none read as a known key (its
// settings then match nothing and the layout keeps its defaults). Quiet for a file of empty lines.
void TraceUnreadableProtection(std::span<const std::string> undone_lines);

// The amounts under which LINE's text before its first "=" is a known key (bit A set for amount A).
std::bitset<256> KnownAmounts(std::string_view line, KnownLayoutKeyTest known);

}  // namespace nivora::layout
