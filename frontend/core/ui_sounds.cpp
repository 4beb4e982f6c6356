#include "frontend/core/ui_sounds.h"

#include "frontend/core/config_activation.h"
#include "frontend/core/front_end_config.h"
#include "platform/files/files.h"
#include "platform/sound/ui_sound.h"
#include "platform/system/system.h"

std::optional<std::filesystem::path> UiSoundFile(const std::string& name) {
    if (!g_bUiSoundEnabled) return std::nullopt;
    auto path = nivora::files::Resolve(g_Config.m_strLayoutDir + name, nivora::files::EntryKind::File);
    if (!path) path = nivora::files::Resolve(name, nivora::files::EntryKind::File);
    return path;
}

void PlayUiSound(const std::string& name) {
    const auto path = UiSoundFile(name);
    if (!path) return;
    std::string error;
    if (!nivora::sound::PlayUiSound(*path, &error)) nivora::sys::Trace(name + ": " + error + "\r\n");
}
