// The studio's own folders under "Projects" of the program folder: the screen icons ("icones"),
// the emulator templates ("EmulatorTemplates") and the help pages ("helps"). The build makes them
// beside the studio's program file (tools/studio_folders).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nivora::studio {

inline constexpr const char* kStudioFolders[] = {"icones", "EmulatorTemplates", "helps"};

// Copies each of the studio's own folders that APP_DIR's "Projects" lacks (names in any letter
// case) from INSTALL_DIR's "Projects", so that a studio started on a fresh cabinet folder finds its
// icons, templates and help; a folder APP_DIR has is left as it is, nothing is overwritten. The
// names of the folders copied, in the order above; a folder that cannot be copied is left out (the
// studio then says which folder it cannot open).
std::vector<std::string> SeedStudioFolders(const std::filesystem::path& app_dir,
                                           const std::filesystem::path& install_dir);

}  // namespace nivora::studio
