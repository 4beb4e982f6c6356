// The start-up check of a fixed-key layout: looks for the game list, the layout's pictures and
// lists and the screen-saver pictures, unpacks the packed pictures the layout uses, and reports
// every missing file in one message box.
#pragma once

#include <functional>
#include <string>
#include <string_view>

struct CLayoutFileFields;

// True when PATH (Windows form) is not empty and names a regular file that can be read; an empty
// path is false without touching the file system.
bool FileExists(std::string_view path);

// The mouse cursor has been made visible (defined with the front end's globals).
extern bool g_bCursorShown;

// The configuration values the check needs. Folders end with a backslash, as stored.
struct StartupCheckSettings {
    std::string layout_dir;             // m_strLayoutDir (TEMPLATEDIR)
    std::string metadata_dir;           // METADATADIR
    std::string screensaver;            // SCREENSAVER ("YES" to check the pictures)
    std::string screensaver_dir;        // SCREENSAVERDIR
    std::string screensaver_extension;  // SCREENSAVEREXTENSION
};

// The findings, each line ending with "\r\n" (empty when nothing is missing). Unpacks
// "Layout.niv" and the packed custom pictures of visible custom elements as it goes.
std::string CollectMissingStartupFiles(const CLayoutFileFields& layout, const StartupCheckSettings& settings);

// Runs the check; when something is missing, shows the cursor (SHOW_CURSOR, once, when
// g_bCursorShown is false) and one message box listing all of it followed by
// "Please check your Config File using NivoraManager.exe.", and returns 0. Returns 1 otherwise.
int CheckStartupFiles(const CLayoutFileFields& layout, const StartupCheckSettings& settings,
                      const std::function<void()>& show_cursor = {});
