// The rules of the project's "Global Settings" pages that do not fit a row table: the video mode of
// "Video Options", the exit code of "Global Options", "Screen Saver" and "Input Options".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "studio/main/rules/setting_fields.h"

namespace nivora::studio {

// --- "Video Options" ---
// The ArcadeVGA card's modes by position ("240x240" ...), 28 of them.
const std::array<std::string_view, 28>& ArcadeVgaModes();

struct VideoModePage {
    bool shutdown = false;       // the hidden SHUTDOWN box (the "Global Options" box is written later)
    bool arcade_vga = false;     // "ArcadeVGA" chosen, else "Other Video Card"
    int mode = -1;               // the chosen ArcadeVGA mode, -1 for none
    std::string width = "640";
    std::string height = "480";
};
VideoModePage LoadVideoModePage(const ConfigFile& lines);
// With an ArcadeVGA mode chosen, its width and height and its position; otherwise (also ArcadeVGA
// with no mode chosen, which keeps the fields) the two fields and AVGAIDX=-1.
void SaveVideoModePage(ConfigFile& lines, const VideoModePage& page);

// --- "Global Options": the exit code ---
struct ExitCode {
    std::string stored;    // PASSWORD as loaded (a hash, or a legacy plain code)
    std::string captured;  // a code captured since loading, "" when none
};
// The value written for PASSWORD: the hash of a newly captured code, otherwise what was loaded,
// never hashed again. Throws StudioError when hashing fails.
std::string ExitCodeValue(const ExitCode& code);

struct GlobalOptionsPage {
    FieldValues fields;  // rows of GlobalOptionFields()
    ExitCode code;
};
GlobalOptionsPage LoadGlobalOptionsPage(const ConfigFile& lines);
void SaveGlobalOptionsPage(ConfigFile& lines, const GlobalOptionsPage& page);

// --- "Screen Saver" ---
inline constexpr std::array<std::string_view, 3> kScreenSaverVideoModes = {"Simple Slide Show", "Move EveryWhere",
                                                                          "Video Wall"};
struct ScreenSaverPage {
    bool music = false;
    bool enabled = false;
    long long delay = 180000;
    std::string extension = "PNG";
    std::string folder;
    bool fit_image = true;   // SCREENSAVERKEEPRATIO inverted
    bool snapshots = false;  // the "Display Snapshots" choice
    bool videos = false;     // the "Displays Videos :" choice
    std::string video_folder;
    bool video_sound = false;
    int video_mode = -1;
    long long video_max = 5;
    bool video_border = false;
};
ScreenSaverPage LoadScreenSaverPage(const ConfigFile& lines);
// SCREENSAVERDELAY, SCREENSAVEREXTENSION, SCREENSAVERDIR and SCREENSAVERKEEPRATIO only when enabled.
void SaveScreenSaverPage(ConfigFile& lines, const ScreenSaverPage& page);

// --- "Input Options" ---
struct InputPage {
    int mouse_type = 0;  // 0..3, -1 for none chosen
    long long sensitivity = 10;
    bool show_pointer = false;
    std::string repeat_delay = "0";
    bool ignore_joystick = false;
};
InputPage LoadInputPage(const ConfigFile& lines);
void SaveInputPage(ConfigFile& lines, const InputPage& page);

} // namespace nivora::studio
