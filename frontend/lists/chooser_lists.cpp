#include "frontend/lists/chooser_lists.h"

#include "frontend/core/front_end_config.h"
#include "frontend/lists/list_files.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/text_list.h"
#include "platform/files/files.h"

namespace files = nivora::files;

namespace {

void FillNamesWithoutExtension(CStrArray& list, std::string_view pattern, std::string_view none,
                               std::string_view skipped) {
    list.RemoveAll();
    const auto found = files::ListFolder(".", pattern);
    if (found.empty()) {
        ListDebugLog(none);
        return;
    }
    for (const auto& file : found) {
        std::string name = NameBeforeLastDot(file);
        if (!skipped.empty() && name == skipped) continue;
        list.Add(name);
    }
}

}  // namespace

void BuildConfigFileList() { FillNamesWithoutExtension(g_aConfigFiles, "*.cfg", "No Cfg found.", "NivoraKeys"); }
void BuildDatFileList() { FillNamesWithoutExtension(g_aDatFiles, "*.dat", "No DAT found.", ""); }

void BuildSaverImageList() {
    const bool snap = g_Config.m_bScreenSaverSnap == "YES";
    const std::string& folder = snap ? g_Config.m_strSnapDir : g_Config.m_strScreenSaverDir;
    const std::string& ext = snap ? g_Config.m_strSnapExtension : g_Config.m_strScreenSaverExtension;
    const auto found = files::ListFolder(folder, "*." + ext);
    if (found.empty()) {
        ListDebugLog("No Image found.");
        return;
    }
    g_aSaverImages.RemoveAll();
    for (const auto& file : found) g_aSaverImages.Add(file);
}

void BuildSaverVideoList() {
    const auto found = files::ListFolder(g_Config.m_strScreenSaverVideoDir, "*.AVI");
    if (found.empty()) return;
    g_aSaverVideos.RemoveAll();
    for (const auto& file : found) g_aSaverVideos.Add(file);
}

std::string ParseInfoKeyValues(std::string_view bytes) {
    std::string text;
    for (const auto& line : files::SplitLines(bytes)) {
        if (line.compare(0, 2, "//") == 0) continue;
        const auto equals = line.find('=');
        const std::string_view view(line);
        const std::string_view key = equals == std::string::npos ? view : view.substr(0, equals);
        const std::string_view value = equals == std::string::npos ? view : view.substr(equals + 1);
        text += ' ';
        text += key;
        text += ':';
        text += value;
    }
    return text;
}

std::string ReadInfoKeyValues(const std::string& path) {
    const auto bytes = files::ReadWholeFile(path);
    return bytes ? ParseInfoKeyValues(*bytes) : std::string();
}

bool IsHistoryBlockOf(std::string_view upper_line, std::string_view upper_name) {
    const auto tag = upper_line.find("$INFO");
    if (tag == std::string_view::npos) return false;
    std::string_view names = upper_line.substr(tag + 5);
    if (const auto equals = names.find('='); equals != std::string_view::npos) names = names.substr(equals + 1);
    constexpr std::string_view kBlanks = " \t\r\n";
    while (!names.empty()) {
        const auto comma = names.find(',');
        std::string_view one = names.substr(0, comma);
        const auto first = one.find_first_not_of(kBlanks);
        one = first == std::string_view::npos ? std::string_view() : one.substr(first, one.find_last_not_of(kBlanks) - first + 1);
        if (!one.empty() && one == upper_name) return true;
        if (comma == std::string_view::npos) break;
        names.remove_prefix(comma + 1);
    }
    return false;
}

std::vector<std::string> ParseHistoryEntry(std::string_view bytes, std::string_view name) {
    constexpr std::size_t kPiece = 60;
    const std::string upper_name = files::ToUpperAscii(name);
    std::vector<std::string> shown;
    bool in_block = false;
    for (const auto& line : files::SplitLines(bytes)) {
        const std::string upper = files::ToUpperAscii(line);
        if (!in_block) {
            in_block = IsHistoryBlockOf(upper, upper_name);
            continue;
        }
        if (upper.find("$INFO") != std::string::npos) break;
        if (!line.empty() && line[0] == '$') continue;
        if (line.empty()) shown.emplace_back();
        for (std::size_t at = 0; at < line.size(); at += kPiece) shown.push_back(line.substr(at, kPiece));
    }
    if (shown.empty()) shown.push_back("No information found for this game :" + upper_name);
    return shown;
}

void ReadHistoryEntry(const std::string& path, const std::string& name) {
    g_Config.m_aGameInfoLines.clear();
    const auto bytes = files::ReadWholeFile(path);
    if (!bytes) return;
    g_Config.m_aGameInfoLines = ParseHistoryEntry(*bytes, name);
}

namespace {

constexpr int kChooserRows = 10;
constexpr int kChooserFontWidthDivisor = 4;
constexpr int kChooserFontHeightDivisor = 1;
constexpr int kChooserTextFormat = 4;
constexpr int kChooserAlpha = 200;
constexpr int kChooserSelectionAlpha = 150;
constexpr std::uint32_t kChooserColour = 16711680;

}  // namespace

void SetUpChooserList(CTextList& list, int kind) {
    const int width = g_Config.m_nLayoutResolutionX;
    const int height = g_Config.m_nLayoutResolutionY;
    const auto transparent = static_cast<std::uint32_t>(g_Config.m_nTransparentColor);
    list.SetStyle(g_Config.m_nOrientation);
    list.SetGeometry(nullptr, static_cast<int>(width * 0.25), static_cast<int>(height * 0.25),
                     static_cast<int>(width * 0.5), static_cast<int>(height * 0.5), kChooserRows,
                     kChooserFontWidthDivisor, kChooserFontHeightDivisor, kChooserTextFormat);
    list.Clear();
    list.LoadSelectionImage("systemLayout\\ConfListSelection.png", transparent);
    list.LoadBackgroundImage("systemLayout\\ConfListBkGround.png", transparent);
    list.SetAlphas(kChooserAlpha, kChooserSelectionAlpha);
    list.SetFontName("Courier");
    list.SetColor(kChooserColour);
    list.SetTop(0);
    list.SetSelection(0);
    const bool configurations = kind == kChooserConfigurations;
    const std::string extension = configurations ? ".cfg" : ".dat";
    for (const std::string& file : configurations ? g_aConfigFiles : g_aDatFiles) {
        const std::string item = NameBeforeLastDot(file) + extension;
        list.AddItem(item, item);
    }
}
