// Windows-1252 text and its UTF-16 form: what ChrW/AscW, the byte-string functions and Unicode
// text streams map through.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nivora::script::codepage {

// The UTF-16 code unit of a Windows-1252 byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the code unit of the same number.
std::uint16_t ToUnicode(unsigned char byte);
// The Windows-1252 byte of a UTF-16 code unit; '?' for units the code page cannot show.
char FromUnicode(std::uint32_t unit);

// TEXT as UTF-16LE bytes, two a character.
std::string ToUtf16Le(std::string_view text);
// UTF-16LE BYTES as text, a character a code unit through FromUnicode (surrogates become '?').
// A last odd byte stands for itself: it becomes the character of that byte, as ChrB gives it.
std::string FromUtf16Le(std::string_view bytes);

}  // namespace nivora::script::codepage
