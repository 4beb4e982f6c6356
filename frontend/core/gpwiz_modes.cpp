#include "frontend/core/gpwiz_modes.h"

#include <filesystem>

#include "frontend/core/config_line.h"
#include "frontend/core/credits.h"
#include "frontend/core/external_commands.h"
#include "frontend/core/front_end_config.h"
#include "platform/files/files.h"
#include "platform/system/system.h"

int g_nActivationCount = 0;

std::optional<int> FindGpWizMode(std::string_view text, std::string_view game) {
    std::optional<int> found;
    nivora::files::ForEachLine(text, [&](std::string_view line) {
        if (found || IsConfigComment(line)) return;
        const auto eq = line.find('=');
        const std::string name = nivora::files::ToLowerAscii(eq == std::string_view::npos ? line : line.substr(0, eq));
        if (name != game) return;
        found = AtoiValue(eq == std::string_view::npos ? line : line.substr(eq + 1)) & 0xFF;
    });
    return found;
}

void ApplyGameGpWizMode(CExternalCommands& commands, const std::string& game, std::string_view file) {
    if (g_Config.m_bGpWizEnabled != "YES") return;
    std::error_code ec;
    const std::string folder = std::filesystem::current_path(ec).string();
    g_DeviceLogLines.RemoveAll();
    g_DeviceLogLines.Add("FileName:" + std::string(file));
    g_DeviceLogLines.Add("Current Dir:" + folder);
    const auto text = nivora::files::ReadWholeFile(file);
    if (!text) {
        g_DeviceLogLines.Add("FILE NOT FOUND!!! Stay in FE mode!");
        g_DeviceLogLines.Add("#CHECK POINT 3");
        commands.SetGpWizBoards(g_Config.m_nGpWizFrontEndMode);
        return;
    }
    g_DeviceLogLines.Add("Looking for :" + game);
    const std::optional<int> mode = FindGpWizMode(*text, game);
    if (!mode) {
        g_DeviceLogLines.Add("#CHECK POINT 5");
        commands.SetGpWizBoards(kGpWizUnlistedMode);
        return;
    }
    g_nActivationCount = 0;
    g_DeviceLogLines.Add(game + " FOUND! Value : " + std::to_string(*mode));
    g_DeviceLogLines.Add("#CHECK POINT 4");
    g_DeviceLogLines.Add("Time Stamp:" + std::to_string(nivora::sys::TickCount()));
    commands.SetGpWizBoards(*mode);
}
