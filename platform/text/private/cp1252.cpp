/*
 * Cuts text at its first zero byte, giving a view into the caller's bytes.
 */
#include "platform/text/private/cp1252.h"

namespace nivora::text::detail {

std::string_view UpToZero(std::string_view text) {
    const auto zero = text.find('\0');
    return zero == std::string_view::npos ? text : text.substr(0, zero);
}

}  // namespace nivora::text::detail
