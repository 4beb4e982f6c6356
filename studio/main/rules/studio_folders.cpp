/*
 * Fills an application folder's "Projects" from an installation's: each name in kStudioFolders is
 * looked up on both sides by FolderIn, copied when only the installation has it, and returned if
 * the copy succeeded.
 */
#include "studio/main/rules/studio_folders.h"

#include <optional>

#include "platform/files/files.h"

namespace nivora::studio {

namespace fs = std::filesystem;

namespace {

// FOLDER's entry NAME, found whatever its letter case.
std::optional<fs::path> FolderIn(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    // An unreadable or absent folder gives the end iterator, so the search finds nothing.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_directory(ec) && files::ToUpperAscii(entry.path().filename().string()) == files::ToUpperAscii(name))
            return entry.path();
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> SeedStudioFolders(const fs::path& app_dir, const fs::path& install_dir) {
    std::vector<std::string> copied;
    std::error_code ec;
    // The two paths may name one folder, which leaves nothing to copy.
    if (fs::equivalent(app_dir, install_dir, ec)) return copied;
    const auto from_projects = FolderIn(install_dir, "Projects");
    if (!from_projects) return copied;
    for (const char* name : kStudioFolders) {
        const auto from = FolderIn(*from_projects, name);
        if (!from) continue;
        const auto projects = FolderIn(app_dir, "Projects");
        if (projects && FolderIn(*projects, name)) continue;
        // An existing "PROJECTS" is reused, so no second "Projects" appears beside it where file
        // names are case-sensitive.
        const fs::path to = (projects ? *projects : app_dir / "Projects") / name;
        std::error_code copy_ec;
        fs::create_directories(to, copy_ec);
        if (!copy_ec) fs::copy(*from, to, fs::copy_options::recursive | fs::copy_options::skip_existing, copy_ec);
        if (copy_ec) {
            fs::remove_all(to, ec);  // no half folder that would pass for the real one
            continue;
        }
        copied.emplace_back(name);
    }
    return copied;
}

}  // namespace nivora::studio
