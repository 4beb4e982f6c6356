#include "frontend/core/config_loading.h"

#include "frontend/core/front_end_config.h"
#include "frontend/core/key_value_table.h"
#include "frontend/core/startup.h"
#include "platform/files/files.h"
#include "platform/system/system.h"

bool g_bCloneListLoaded = false;

void RedirectPlugAndPlayName(std::string& name) {
    if (g_bPlugAndPlayChooser) {
        const auto dot = name.rfind('.');
        const std::string module = (dot == std::string::npos ? name : name.substr(0, dot)) + ".pnp";
        g_Config.ReadStartConfigName(module);
        name = g_Config.m_strConfigFile;
        if (!g_ConfigHistory.empty()) g_ConfigHistory.back() = name;
        g_bPlugAndPlayChooser = false;
    }
    if (name.find("plugnplay.cfg") != std::string::npos) {
        g_Config.m_strConfigFile = "plugnplay\\plugnplay.cfg";
        g_bPlugAndPlayChooser = true;
    }
}

int ReadConfigurationFiles(const std::string& name) {
    g_Config.SetDefaults();
    g_Config.m_strFileName = name;
    if (g_Config.ReadConfigFile() == 0) return 0;

    if (g_bPlugAndPlayMode) {
        const std::string global = "plugnplay\\global.cfg";
        if (nivora::files::FileExists(global)) g_Config.ReadGlobalFile(global);
    } else if (g_Config.m_bGlobal == "YES" && nivora::files::FileExists(g_Config.m_strGlobalFile)) {
        g_Config.ReadGlobalFile(g_Config.m_strGlobalFile);
    }
    if (g_Config.m_bForceExclusive == "NO") g_Config.m_bExclusiveMode = "NO";
    return 1;
}

void LoadLookupTables(const std::string& name) {
    g_bCloneListLoaded = false;
    const std::string clone_list = g_Config.m_strMetadataDir + "clonelist.txt";
    if (nivora::files::FileExists(clone_list)) {
        g_CloneList.LoadFromFile(clone_list);
        g_bCloneListLoaded = true;
    }
    const std::string layout_map = name + ".layoutmap";
    if (nivora::files::FileExists(layout_map)) g_LayoutMap.LoadFromFile(layout_map);
    // A missing title file leaves an empty table: every lookup then answers "NOT_FOUND".
    g_FullNames.LoadFromFile(!g_Config.m_strDictionaryFile.empty() ? g_Config.m_strDictionaryFile
                                                                   : g_Config.m_strMetadataDir + "fulllist.txt");
    if (g_Config.m_bUseTransFile == "YES") g_TransTable.LoadFromFile(g_Config.m_strTransFile);
}

int LoadConfigurationRecord(const std::string& requested) {
    std::string name = requested;
    g_strActiveConfigName = name;
    nivora::sys::Trace(" Load:" + name + "\r\n");
    RedirectPlugAndPlayName(name);
    if (ReadConfigurationFiles(name) == 0) return 0;
    LoadLookupTables(name);
    g_strListPosConfigName = name;
    return 1;
}
