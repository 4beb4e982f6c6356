// Internal: unbuffered writes to a file descriptor, shared by the trace sink and headless messages.
#pragma once

#include <string_view>

namespace nivora::sys::detail {

// Writes all of TEXT to FD, retrying short writes and interruptions; gives up silently on an error.
void WriteFully(int fd, std::string_view text);

}  // namespace nivora::sys::detail
