// The byte view of texts that LenB, LeftB, RightB, MidB and InStrB work on.
//
// Scripts count those bytes in the UTF-16LE form of a text (LenB("abc") is 6), while our texts hold
// one Windows-1252 byte a character. Each character stands for one UTF-16 code unit, as AscW
// answers it, so a text of N characters has 2 * N bytes. A byte range is turned back into text code
// unit by code unit (as ChrW maps it); a range that starts or ends inside a code unit keeps that lone
// byte as the character of the same number, the one ChrB gives, so AscB of it answers the byte.
// Such a piece counts 2 bytes again afterwards: a text cannot hold half a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nivora::script {

inline std::size_t ByteLength(std::string_view text) { return text.size() * 2; }

// The text of COUNT bytes (fewer at the end) from byte BEGIN (0-based) of TEXT's UTF-16LE form;
// "" when BEGIN is past the end.
std::string ByteSlice(std::string_view text, std::size_t begin, std::size_t count);

// The first byte offset at or after FROM where NEEDLE's bytes occur in HAY's, or npos. With
// TEXT_COMPARE, ASCII letters match without regard to case.
std::size_t FindBytes(std::string_view hay, std::string_view needle, std::size_t from, bool text_compare);

}  // namespace nivora::script
