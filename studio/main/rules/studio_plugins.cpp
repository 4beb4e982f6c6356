/*
 * Lists the shared libraries of the plug-in folder and runs one of them for a single call,
 * reporting a failed load as false.
 */
#include "studio/main/rules/studio_plugins.h"

#include <dlfcn.h>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"

namespace nivora::studio {

std::vector<StudioPlugin> ListStudioPlugins(const std::string& app_dir) {
    std::vector<StudioPlugin> out;
    for (const auto& name : files::ListFolder(app_dir + "\\NivoraStudioPlugins", "*.so", files::EntryKind::File))
        out.push_back({StripExtension(name), name});
    return out;
}

bool CallStudioPlugin(const std::string& app_dir, const std::string& file, const std::string& config_file,
                      const std::string& project_dir) {
    // With no separator in it, the name cannot lead out of the plug-in folder into another one.
    if (file.find_first_of("\\/") != std::string::npos) return false;
    const auto path = files::Resolve(app_dir + "\\NivoraStudioPlugins\\" + file, files::EntryKind::File);
    if (!path) return false;
    // RTLD_NOW resolves undefined symbols at load, so a library lacking one fails here and not
    // during the call.
    void* library = ::dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    using Entry = void (*)(const char*, const char*, const char*);
    auto entry = reinterpret_cast<Entry>(::dlsym(library, "CallPlugin"));
    if (entry) entry(config_file.c_str(), project_dir.c_str(), app_dir.c_str());
    ::dlclose(library);
    return entry != nullptr;
}

} // namespace nivora::studio
