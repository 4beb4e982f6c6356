#include "frontend/core/credits.h"

#include "frontend/core/config_line.h"
#include "frontend/core/front_end_config.h"
#include "frontend/core/front_end_state.h"
#include "platform/files/files.h"
#include "platform/system/system.h"

std::int32_t g_nCredits = 0;

namespace {

std::string InFolder(const std::string& folder, std::string_view file) {
    if (folder.empty()) return std::string(file);
    const char last = folder.back();
    return folder + (last == '\\' || last == '/' ? "" : "\\") + std::string(file);
}

}  // namespace

CreditHandBack GatherCreditHandBack(const CFrontEndConfig& config, std::int32_t credits, bool attract) {
    return {static_cast<std::int32_t>(static_cast<std::uint32_t>(credits) + 1u),
            config.m_nDelayBeforeInsert,
            config.m_nClickDelay,
            config.m_nCreditCoinCounter1,
            config.m_nCreditCoinCounter2,
            config.m_nStart2Credits,
            config.m_nManualCreditInjection,
            attract ? config.m_nGameDemoDelay : config.m_nInactivityTime,
            config.m_bEmulatorAllowsExit == "YES" ? 1 : 0,
            config.m_bEmulatorAllowsConfig == "YES" ? 1 : 0};
}

std::string FormatCreditHandBack(const CreditHandBack& values) {
    std::string bytes;
    bytes.reserve(kCreditHandBackSize);
    for (const std::int32_t value : values) {
        const auto v = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
    }
    return bytes;
}

std::optional<std::int32_t> ParseCreditHandBack(std::string_view bytes) {
    if (bytes.size() < 4) return std::nullopt;
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return static_cast<std::int32_t>(v - 1u);
}

bool WriteCreditHandBack(const std::string& folder, const CFrontEndConfig& config, bool attract) {
    const CreditHandBack values = GatherCreditHandBack(config, g_nCredits, attract);
    nivora::sys::Trace("INACTIVITYTIME=" + std::to_string(config.m_nInactivityTime) + "\r\n");
    return nivora::files::WriteFileAtomic(InFolder(folder, kCreditHandBackFile), FormatCreditHandBack(values));
}

bool ReadCreditHandBack(const std::string& folder) {
    const auto bytes = nivora::files::ReadWholeFile(InFolder(folder, kCreditHandBackFile));
    if (!bytes) return false;
    const auto credits = ParseCreditHandBack(*bytes);
    if (!credits) return false;
    g_nCredits = *credits;
    return true;
}

void InsertCredit(int slot) {
    if (g_Config.m_bCredits != "YES" || g_Config.m_bFreePlay != "NO") return;
    const std::int32_t per_coin = slot == 2 ? g_Config.m_nCreditCoinCounter2 : g_Config.m_nCreditCoinCounter1;
    g_nCredits = static_cast<std::int32_t>(static_cast<std::uint32_t>(g_nCredits) + static_cast<std::uint32_t>(per_coin));
    g_dwLastCoinTick = nivora::sys::TickCount();
}

std::int32_t AtoiValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    return static_cast<std::int32_t>(negative ? 0u - value : value);
}

void ParseGameCreditSettings(std::string_view text, CFrontEndConfig& config) {
    nivora::files::ForEachLine(text, [&](std::string_view line) {
        if (IsConfigComment(line)) return;
        const auto [key, text] = SplitConfigLine(line);
        const std::int32_t value = AtoiValue(text);
        if (key == "DELAYBEFOREINSERT") config.m_nDelayBeforeInsert = value;
        else if (key == "CLICKDELAY") config.m_nClickDelay = value;
        else if (key == "CREDITCOINCOUNTER1") config.m_nCreditCoinCounter1 = value;
        else if (key == "CREDITCOINCOUNTER2") config.m_nCreditCoinCounter2 = value;
        else if (key == "START2CREDITS") config.m_nStart2Credits = value;
        else if (key == "MANUALCREDITINJECTION") config.m_nManualCreditInjection = value;
        else if (key == "INACTIVITYTIME") config.m_nInactivityTime = value;
    });
}

int ReadGameCreditSettings(const std::string& path, CFrontEndConfig& config) {
    const auto bytes = nivora::files::ReadWholeFile(path);
    if (!bytes) return 0;
    nivora::sys::Trace("$$$:");
    nivora::sys::Trace(path);
    ParseGameCreditSettings(*bytes, config);
    return 1;
}

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos && name.find(':') == std::string_view::npos;
}

void LoadGameCreditSettings(const std::string& game, CFrontEndConfig& config) {
    const std::string& dir = config.m_strCreditsDir;
    if (IsPlainFileName(game) && ReadGameCreditSettings(dir + game + ".$$$", config) != 0) return;
    ReadGameCreditSettings(dir + "DEFAULT.$$$", config);
}
