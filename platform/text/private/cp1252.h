// Text bytes as drawing sees them: Windows-1252 up to the first zero byte, turned into UTF-8 by
// platform/system.
#pragma once

#include <string>
#include <string_view>

#include "platform/system/system.h"

namespace nivora::text::detail {

using nivora::sys::Cp1252ToUtf8;

// TEXT up to its first zero byte.
std::string_view UpToZero(std::string_view text);

}  // namespace nivora::text::detail
