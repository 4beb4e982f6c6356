// The screen check: whether a screen's emulator exists, whether its ROM folder holds ROMs and, for
// each media zone its layout shows, whether the zone's folder exists and holds files. One report line
// per check, beginning "E:" (error), "W:" (warning) or "S:" (success).
#pragma once

#include <string>
#include <vector>

namespace nivora::studio {

struct VisibleZones {
    bool custom1 = false, custom2 = false, list = false, marquee = false, snap = false;
    bool layout_found = false;  // the layout file could be read
};

// The zones the layout file at LAYOUT_PATH shows: a line reading "<zone>_visible=-1" once blanks and
// control characters around it are dropped, in any case. After a "TAL=" header the later lines are
// protected: each counts when its bytes, all lowered by one amount, read so.
VisibleZones FindVisibleZones(const std::string& layout_path);

// The report for the screen file CONFIG_PATH. The emulator is found as the front end finds it (its
// program folder APP_DIR, then the project folder PROJECT_DIR, then PATH; drive letters, any case,
// ".exe" tried with and without, an executable file); masks match without regard to case.
std::vector<std::string> CheckScreen(const std::string& config_path, const std::string& project_dir,
                                     const std::string& app_dir);

// The report's text as "Save report" writes it: one line each, CR LF.
std::string ReportText(const std::vector<std::string>& lines);

} // namespace nivora::studio
