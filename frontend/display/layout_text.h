// The byte-level helpers shared by the layout readers: line splitting as the layout editor's files
// need it, the key/value split, the decimal conversion and the colour-key conversion.
//
// Layout files are Windows-1252 bytes and stay bytes; case folding is ASCII only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nivora::layout {

// Splits BYTES into lines the way a Windows text-mode reader does: a line ends at LF, and a CR just
// before the LF is dropped; a CR anywhere else is part of the line (protected lines may hold one).
// A file without any LF but with CRs is taken to use lone CRs as line ends. A final line end adds no
// empty line; an empty input gives no line.
std::vector<std::string> SplitLayoutLines(std::string_view bytes);

// True for a comment line: its first two characters are "//".
bool IsLayoutComment(std::string_view line);

struct LayoutKeyValue {
    std::string_view key;
    std::string_view value;
};
// Splits LINE at its first "="; a line without "=" has the whole line as key and as value. Nothing
// is trimmed and the case is kept; the views point into LINE.
LayoutKeyValue SplitLayoutKeyValue(std::string_view line);

// The decimal conversion of the C library (atol): leading white space, an optional sign, digits up
// to the first other character; no digits give 0. Values past the 32-bit range saturate.
std::int32_t ParseLayoutInteger(std::string_view text);

// A COLORREF (0x00BBGGRR, read as a decimal integer) to a 16-bit 5-6-5 pixel value: red's upper five
// bits in bits 11-15, green's upper six in 5-10, blue's upper five in 0-4. White 16777215 gives
// 65535, magenta 16711935 gives 63519. Used for the colour key of both layout formats.
std::int32_t TransparentColorToPixel(std::int32_t colorref);

}  // namespace nivora::layout
