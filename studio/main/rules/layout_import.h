// Copying a layout folder into the studio's layout store ("projects\layouts" of the program folder).
#pragma once

#include <string>

namespace nivora::studio {

// Copies the contents of SOURCE (files and sub-folders) into a new folder of the store named like
// SOURCE's last part; when that name is taken, "_" and TICKS are appended, so an import never merges
// into an existing layout. Gives the target's path; throws StudioError when the copy fails.
std::string ImportLayout(const std::string& app_dir, const std::string& source, unsigned ticks);

} // namespace nivora::studio
