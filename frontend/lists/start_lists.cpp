#include "frontend/lists/start_lists.h"

#include "frontend/core/front_end_config.h"
#include "platform/files/files.h"
#include "platform/system/system.h"

std::vector<std::string> g_aGameNames;
std::vector<std::string> g_aConfigFiles;
std::vector<std::string> g_aDatFiles;
std::vector<std::string> g_aVerticalGames;
std::vector<std::string> g_aSaverVideos;

namespace {

std::string WithoutExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

bool CStartListServices::BuildPlugAndPlayList() {
    const auto modules = nivora::files::ListFolder("PLUGNPLAY", "*.pnp");
    g_aGameNames.clear();
    if (modules.empty()) {
        nivora::sys::Trace("No png found.\r\n");
        return false;
    }
    for (const auto& module : modules) g_aGameNames.push_back(WithoutExtension(module));
    return true;
}

void CStartListServices::BuildConfigFileList() {
    g_aConfigFiles = nivora::files::ListFolder(".", "*.cfg");
    if (g_aConfigFiles.empty()) nivora::sys::Trace("No Cfg found.\r\n");
}

void CStartListServices::BuildDatFileList() {
    g_aDatFiles = nivora::files::ListFolder(".", "*.dat");
    if (g_aDatFiles.empty()) nivora::sys::Trace("No DAT found.\r\n");
}

void CStartListServices::LoadVerticalList() {
    g_aVerticalGames.clear();
    if (const auto lines = nivora::files::ReadLines(g_Config.m_strMetadataDir + "VERTICAL_LIST.txt"))
        g_aVerticalGames = *lines;
}

void CStartListServices::BuildSaverVideoList() {
    g_aSaverVideos = nivora::files::ListFolder(g_Config.m_strScreenSaverVideoDir, "*.AVI");
}

int CStartListServices::GetGameCount() const { return static_cast<int>(g_aGameNames.size()); }

std::string CStartListServices::GetGameName(int index) const {
    if (index < 0 || index >= GetGameCount()) return {};
    return g_aGameNames[static_cast<std::size_t>(index)];
}
