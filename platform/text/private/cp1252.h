// Windows-1252 bytes to UTF-8 for drawing (the module's own copy, so that text needs no other module).
#pragma once

#include <string>
#include <string_view>

namespace nivora::text::detail {

// Every byte becomes its Windows-1252 character; the five bytes that code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number, as Windows does.
std::string Cp1252ToUtf8(std::string_view bytes);

// TEXT up to its first zero byte.
std::string_view UpToZero(std::string_view text);

}  // namespace nivora::text::detail
