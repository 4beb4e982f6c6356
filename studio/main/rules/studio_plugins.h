// Studio plug-ins: shared libraries in the program folder's "NivoraStudioPlugins", each exporting
//   extern "C" void CallPlugin(const char* config_file, const char* project_dir, const char* app_dir);
// loaded for one call and unloaded after it.
#pragma once

#include <string>
#include <vector>

namespace nivora::studio {

struct StudioPlugin {
    std::string caption; // the file name without its last extension
    std::string file;    // the file name
};

// The plug-ins of APP_DIR's "NivoraStudioPlugins" ("*.so"), in listing order.
std::vector<StudioPlugin> ListStudioPlugins(const std::string& app_dir);
// Loads the plug-in FILE, calls CallPlugin with the three texts and unloads it; false when the
// library does not load or lacks the export (nothing is called then).
bool CallStudioPlugin(const std::string& app_dir, const std::string& file, const std::string& config_file,
                      const std::string& project_dir);

} // namespace nivora::studio
