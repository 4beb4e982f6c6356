/*
 * Decides which folders the dialogs offer and whether the daily page is due. The two listing
 * functions read sub-folders and drop the reserved ones through one shared name test. DailyPageDue
 * and CloseDailyPage communicate only through the first line of "date.time".
 */
#include "studio/main/rules/help_rules.h"

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"

namespace nivora::studio {

namespace {

bool HoldsReserved(const std::string& name, bool underscore) {
    // The name is lowered first, so the words below must stay in lower case. They match anywhere
    // in the name: "MyFilters2" is left out as well.
    const std::string lower = files::ToLowerAscii(name);
    for (const char* word : {"emulatortemplates", "filters", "icones", "layouts", "helps"})
        if (lower.find(word) != std::string::npos) return true;
    // Only languages are refused for an underscore: "fr_old" can be a project but not a help
    // language.
    return underscore && lower.find('_') != std::string::npos;
}

} // namespace

bool IsProjectFolderOffered(const std::string& name) { return !HoldsReserved(name, false); }
bool IsHelpLanguageOffered(const std::string& name) { return !HoldsReserved(name, true); }

std::vector<std::string> ListProjects(const std::string& app_dir) {
    std::vector<std::string> out;
    for (const auto& name : files::ListFolder(app_dir + "\\Projects", "*.*", files::EntryKind::Folder))
        if (IsProjectFolderOffered(name)) out.push_back(name);
    return out;
}

std::vector<std::string> ListHelpLanguages(const std::string& app_dir) {
    std::vector<std::string> out;
    for (const auto& name : files::ListFolder(app_dir + "\\projects\\helps", "*.*", files::EntryKind::Folder))
        if (IsHelpLanguageOffered(name)) out.push_back(name);
    return out;
}

std::string HelpPage(const std::string& app_dir, const std::string& language) {
    return app_dir + "\\projects\\helps\\" + language + "\\index.html";
}

bool DailyPageDue(const std::string& app_dir, const std::string& today) {
    auto lines = files::ReadLines(app_dir + "\\date.time");
    // A file that is missing, unreadable or empty counts as never shown.
    if (!lines || lines->empty()) return true;
    return Trim(lines->front()) != Trim(today);
}

void CloseDailyPage(const std::string& app_dir, const std::string& today, const std::string& shown,
                    const std::string& address) {
    // Closing while the daily page itself is still displayed leaves the date alone, so the page
    // stays due.
    if (files::EqualsNoCase(Trim(shown), Trim(address))) return;
    SaveLines(app_dir + "\\date.time", {today});
}

} // namespace nivora::studio
