// The rules of the small dialogs: which folders the open-project dialog and the help viewer offer,
// and when the daily page shows.
#pragma once

#include <string>
#include <vector>

namespace nivora::studio {

// Sub-folders of "Projects" that are projects (the studio's own folders left out).
std::vector<std::string> ListProjects(const std::string& app_dir);
bool IsProjectFolderOffered(const std::string& name);
// Language folders of "projects\helps".
std::vector<std::string> ListHelpLanguages(const std::string& app_dir);
bool IsHelpLanguageOffered(const std::string& name);
// The page of a language: AppDir\projects\helps\<language>\index.html.
std::string HelpPage(const std::string& app_dir, const std::string& language);

// The daily page is due unless "date.time" of APP_DIR names TODAY (blanks around either ignored).
bool DailyPageDue(const std::string& app_dir, const std::string& today);
// Closing the daily page while it shows SHOWN: writes TODAY to "date.time" when SHOWN is not the
// daily page ADDRESS itself (compared without blanks and case).
void CloseDailyPage(const std::string& app_dir, const std::string& today, const std::string& shown,
                    const std::string& address);

} // namespace nivora::studio
