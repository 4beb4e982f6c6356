// The line syntax shared by every configuration reader: "KEY=VALUE" lines, comments starting with
// "//" at the very first character, the key split at the first "=" and upper-cased, nothing trimmed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct ConfigLine {
    std::string key;    // upper-cased (ASCII), as long as written
    std::string value;  // as written
};

// True for a comment line: its first two characters are "//".
bool IsConfigComment(std::string_view line);

// Splits LINE at its first "=". A line without "=" has the whole line as key and as value.
ConfigLine SplitConfigLine(std::string_view line);

// Converts the way the C library's atol does: leading white space, an optional sign, decimal digits
// up to the first other character; no digits give 0. Values past the 32-bit range saturate.
std::int32_t ParseConfigInteger(std::string_view text);

// The folder part of a Windows path, with its closing "\", as the record keeps folders ("" when the
// path has no "\").
std::string FolderWithBackslash(const std::string& path);
