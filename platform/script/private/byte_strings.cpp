/*
 * Slices and searches strings by byte offset in their UTF-16LE form, where each character of the
 * text takes two bytes, so offset 5 falls in character 2.
 */
#include "platform/script/private/byte_strings.h"

#include "platform/script/private/codepage.h"

namespace nivora::script {
namespace {

// The UTF-16LE form, ASCII letters upper-cased first when FOLD.
std::string Units(std::string_view text, bool fold) {
  std::string out = codepage::ToUtf16Le(text);
  if (fold) {
    for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
      // The zero high byte test keeps U+0161, whose low byte equals 'a', from being folded.
      if (out[i] >= 'a' && out[i] <= 'z' && out[i + 1] == 0) out[i] = static_cast<char>(out[i] - 'a' + 'A');
    }
  }
  return out;
}

}  // namespace

std::string ByteSlice(std::string_view text, std::size_t begin, std::size_t count) {
  const std::size_t total = ByteLength(text);
  if (begin >= total || count == 0) return {};
  // Clamping first also keeps a huge count from overflowing the sum below.
  count = std::min(count, total - begin);
  // Only the characters the range touches are converted.
  const std::string bytes = codepage::ToUtf16Le(text.substr(begin / 2, (begin % 2 + count + 1) / 2));
  const std::string_view range = std::string_view(bytes).substr(begin % 2, count);
  std::string out;
  std::string_view whole = range;
  // An odd start leaves half a character in front; it is kept as a raw byte so the rest decodes on
  // pair boundaries.
  if (begin % 2 == 1) {
    out += range[0];
    whole.remove_prefix(1);
  }
  out += codepage::FromUtf16Le(whole);
  return out;
}

// Offsets are zero-based bytes, a match may start at an odd one, and npos means none.
std::size_t FindBytes(std::string_view hay, std::string_view needle, std::size_t from, bool text_compare) {
  return Units(hay, text_compare).find(Units(needle, text_compare), from);
}

}  // namespace nivora::script
