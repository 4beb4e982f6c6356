#include "frontend/core/front_end_config.h"

#include <filesystem>
#include <optional>

#include "frontend/core/config_line.h"
#include "platform/files/files.h"
#include "platform/system/system.h"

const std::array<KeyMapEntry, kKeyMapSize> kKeyMapNames = {{
    {"PLAYER1_BT1", 17},   {"PLAYER1_BT2", 18},   {"PLAYER1_BT3", 32},   {"PLAYER2_BT1", 65},
    {"PLAYER2_BT2", 83},   {"PLAYER2_BT3", 81},   {"ESCAPE", 27},        {"DOWN", 40},
    {"UP", 38},            {"RIGHT", 39},         {"LEFT", 37},          {"PLAYER2_START", 50},
    {"PLAYER1_START", 49}, {"F11", 122},          {"CUSTOM_KEY1", 118},  {"CUSTOM_KEY2", 119},
    {"CUSTOM_KEY3", 120},  {"FILTER_KEY", 112},   {"RANDOMRUN_KEY", 117},
}};

namespace {

void ShowMissingFileMessage(const std::string& name) {
    std::error_code ec;
    const std::string folder = std::filesystem::current_path(ec).string();
    nivora::sys::ShowMessage(folder + "\\" + name + " does not exist. \r\n Use NivoraManager.exe.", "Nivora");
}

using nivora::files::ForEachLine;

}  // namespace

CFrontEndConfig::CFrontEndConfig(std::string file_name) : m_strFileName(std::move(file_name)) {
    for (int i = 0; i < kKeyMapSize; ++i) m_KeyMap[static_cast<std::size_t>(i)] = kKeyMapNames[static_cast<std::size_t>(i)].code;
    SetDefaults();
}

void CFrontEndConfig::StoreDefaults(bool file_reset_only) {
    for (const auto& key : ConfigKeyTable()) {
        if (key.reset == ConfigResetClass::N) continue;
        if (file_reset_only && key.reset == ConfigResetClass::S) continue;
        if (key.text_member != nullptr) this->*key.text_member = std::string(key.text_default);
        if (key.number_member != nullptr) this->*key.number_member = key.number_default;
    }
    // The screen saver's pictures default to the snapshot folder.
    m_strScreenSaverDir = m_strSnapDir;

    m_bScreenMusicOn = "NO";
    m_bGlobalMusicOn = "NO";
    m_aGameInfoLines.clear();
    m_nDelayBeforeInsert = 10000;
    m_nClickDelay = 1000;
    m_nStart2Credits = 0;
    m_nManualCreditInjection = 0;
    m_nInactivityTime = 180000;
    m_strConfigFile = "Nivora.cfg";
    m_bFrameScript = "NO";
    m_bControlScript = "NO";
    m_bLayerScript = "NO";
    m_bInputScript = "NO";
    SetLayoutDefaults(file_reset_only);

    // Per-game commands belong to the files read after this reset; keeping them would let one
    // screen launch another screen's command for the same game.
    m_Exceptions.clear();
}

void CFrontEndConfig::SetDefaults() { StoreDefaults(false); }

void CFrontEndConfig::ResetFileDefaults() { StoreDefaults(true); }

void CFrontEndConfig::StoreKey(const ConfigKeyDescriptor& key, const std::string& value) {
    switch (key.kind) {
    case ConfigKeyKind::Text:
    case ConfigKeyKind::Flag:
        this->*key.text_member = value;
        break;
    case ConfigKeyKind::Integer:
    case ConfigKeyKind::Colour:
        this->*key.number_member = ParseConfigInteger(value);
        break;
    case ConfigKeyKind::Folder:
        this->*key.text_member = value + "\\";
        if (key.text_member == &CFrontEndConfig::m_strTemplateDir) m_strLayoutDir = value + "\\";
        break;
    case ConfigKeyKind::List:
        m_vecExtensions.push_back(value);
        break;
    }
}

void CFrontEndConfig::ApplyLines(std::string_view text, bool global_file) {
    ForEachLine(text, [&](std::string_view line) {
        if (IsConfigComment(line)) return;
        auto [key, value] = SplitConfigLine(line);
        const ConfigKeyDescriptor* descriptor = FindConfigKey(key);
        if (descriptor != nullptr && (global_file ? descriptor->InGlobalFile() : descriptor->InScreenFile())) {
            StoreKey(*descriptor, value);
        } else {
            m_Exceptions.push_back({std::move(key), std::move(value)});
        }
    });
}

void CFrontEndConfig::ParseConfigText(std::string_view text) { ApplyLines(text, false); }

void CFrontEndConfig::ParseGlobalText(std::string_view text) { ApplyLines(text, true); }

void CFrontEndConfig::ParseExceptionText(std::string_view text) {
    ForEachLine(text, [&](std::string_view line) {
        if (IsConfigComment(line)) return;
        auto [key, value] = SplitConfigLine(line);
        m_Exceptions.push_back({std::move(key), std::move(value)});
    });
}

int CFrontEndConfig::ReadConfigFile() {
    m_vecExtensions.clear();
    const auto text = nivora::files::ReadWholeFile(m_strFileName);
    if (!text) {
        ShowMissingFileMessage(m_strFileName);
        return 0;
    }
    ParseConfigText(*text);
    if (m_strExceptionFile.size() > 2) {
        if (const auto more = nivora::files::ReadWholeFile(m_strExceptionFile)) ParseExceptionText(*more);
    }
    return 1;
}

int CFrontEndConfig::ReadGlobalFile(const std::string& path) {
    const auto text = nivora::files::ReadWholeFile(path);
    if (!text) {
        ShowMissingFileMessage(path);
        return 0;
    }
    ParseGlobalText(*text);
    return 1;
}

std::string CFrontEndConfig::FindException(std::string_view name) const {
    const std::string wanted = nivora::files::ToUpperAscii(name);
    for (const auto& entry : m_Exceptions) {
        if (entry.name == wanted) return entry.command;
    }
    return "NOT_FOUND";
}

namespace {

// The value of KEY in the file's lines: the first match, or the last one when LAST_WINS.
std::optional<std::string> FindKeyValue(std::string_view text, std::string_view key, bool last_wins) {
    std::optional<std::string> found;
    bool done = false;
    ForEachLine(text, [&](std::string_view line) {
        if (done || IsConfigComment(line)) return;
        auto split = SplitConfigLine(line);
        if (split.key != key) return;
        found = std::move(split.value);
        done = !last_wins;
    });
    return found;
}

}  // namespace

std::string CFrontEndConfig::ReadNamedValue(const std::string& path, std::string_view key) const {
    const auto text = nivora::files::ReadWholeFile(path);
    if (!text) return {};
    return FindKeyValue(*text, key, false).value_or("");
}

int CFrontEndConfig::ReadStartConfigName(const std::string& path) {
    const auto text = nivora::files::ReadWholeFile(path);
    if (!text) {
        m_strConfigFile = "Nivora.cfg";
        return 0;
    }
    if (auto name = FindKeyValue(*text, "CONFIGNAME", true)) m_strConfigFile = std::move(*name);
    return 1;
}

std::string CFrontEndConfig::ReadRunEntry(const std::string& path) const {
    const auto text = nivora::files::ReadWholeFile(path);
    if (!text) return {};
    return FindKeyValue(*text, "RUN", true).value_or("");
}

std::string CFrontEndConfig::ReadLastLine(const std::string& path) const {
    const auto lines = nivora::files::ReadLines(path);
    if (!lines || lines->empty()) return {};
    return lines->back();
}

std::string CFrontEndConfig::ReadTextFile(const std::string& path) const {
    const auto lines = nivora::files::ReadLines(path);
    if (!lines) return {};
    std::string text;
    for (const auto& line : *lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void CFrontEndConfig::SetFileName(const std::string& path) {
    m_strFileName = path;
    ResetFileDefaults();
}

void CFrontEndConfig::ParseKeyText(std::string_view text) {
    ForEachLine(text, [&](std::string_view line) {
        if (IsConfigComment(line)) return;
        const auto split = SplitConfigLine(line);
        for (std::size_t i = 0; i < kKeyMapNames.size(); ++i) {
            if (split.key == kKeyMapNames[i].name) {
                m_KeyMap[i] = ParseConfigInteger(split.value);
                break;
            }
        }
    });
}

int CFrontEndConfig::ReadKeyFile(const std::string& path) {
    const auto text = nivora::files::ReadWholeFile(path);
    if (!text) return 0;
    ParseKeyText(*text);
    return 1;
}
