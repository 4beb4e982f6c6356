// platform/process internals: the folder this process runs in.
#pragma once

#include <filesystem>

namespace nivora::process::detail {

// The current folder, or an empty path when it cannot be read.
std::filesystem::path CurrentFolder();

} // namespace nivora::process::detail
