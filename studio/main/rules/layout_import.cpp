/*
 * Copies a layout folder into the layout store under the program folder. The source is resolved
 * and the target name built before anything is created on disk.
 */
#include "studio/main/rules/layout_import.h"

#include <filesystem>
#include <system_error>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/studio_error.h"

namespace nivora::studio {

std::string ImportLayout(const std::string& app_dir, const std::string& source, unsigned ticks) {
    std::string folder = source;
    while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    // The name is joined to "layouts" without a separator, so LastPathPart must supply the leading
    // one; a result of at most one character therefore holds no usable name.
    const std::string last = LastPathPart(folder);
    const auto from = files::Resolve(folder, files::EntryKind::Folder);
    if (last.size() <= 1 || !from) throw StudioError("Cannot open folder \"" + source + "\".");
    std::string target = app_dir + "\\projects\\layouts" + last;
    if (files::FolderExists(target)) target += "_" + std::to_string(ticks);
    const auto to = files::ToNative(target);
    std::error_code ec;
    std::filesystem::create_directories(to, ec);
    if (!ec) std::filesystem::copy(*from, to, std::filesystem::copy_options::recursive, ec);
    if (ec) throw StudioError("Cannot copy the layout to \"" + target + "\": " + ec.message());
    return target;
}

} // namespace nivora::studio
