/*
 * Translates between configuration lines and the page structures the dialogs edit, one load and
 * one save function per page. Loading repairs what it reads: numbers are clamped or replaced by
 * the page's default, and unknown choices become -1. The numeric limits are applied again on
 * saving, since a page may have been changed in between. The save functions only change the
 * ConfigFile they are given; writing it to disk is left to the caller.
 */
#include "studio/main/rules/global_pages.h"

#include <algorithm>

#include "platform/password/password.h"
#include "studio/main/rules/setting_pages.h"
#include "studio/main/rules/studio_error.h"

namespace nivora::studio {
namespace {

// A mode's position is what AVGAIDX stores, so reordering or inserting entries would change the
// mode of saved projects. Each entry needs its "x", where saving splits width from height.
constexpr std::array<std::string_view, 28> kArcadeVgaModes = {
    "240x240", "256x240", "256x256", "256x264", "288x240", "296x240", "304x240", "321x200", "321x240", "320x256",
    "336x240", "352x256", "352x264", "352x288", "368x240", "392x240", "384x288", "401x256", "448x240", "512x240",
    "512x288", "512x448", "512x512", "632x264", "640x240", "640x288", "640x480", "800x600"};

// The value as a number held within LOW..HIGH; FALLBACK when missing or not a number.
long long Held(const ConfigFile& lines, std::string_view key, long long low, long long high, long long fallback) {
    const auto n = ReadNumber(lines.Get(key));
    // The fallback is returned unclamped; callers pass the page's default, which lies within the
    // limits. For MOUSESENSITIVITY with 1..100, "250" gives 100 and a missing value gives 10.
    return n ? std::clamp(*n, low, high) : fallback;
}

} // namespace

const std::array<std::string_view, 28>& ArcadeVgaModes() { return kArcadeVgaModes; }

VideoModePage LoadVideoModePage(const ConfigFile& lines) {
    VideoModePage page;
    page.shutdown = lines.Get("SHUTDOWN") == "YES";
    const std::string w = lines.Get("RESOLUTIONX"), h = lines.Get("RESOLUTIONY");
    // Trimming only decides whether the value is blank; a value that is not is kept exactly as
    // stored.
    page.width = Trim(w).empty() ? "640" : w;
    page.height = Trim(h).empty() ? "480" : h;
    const long long index = ReadNumber(lines.Get("AVGAIDX")).value_or(-1);
    // Only -1, or no number at all, means another card. An index outside the table, such as 99,
    // still selects ArcadeVGA but leaves no mode chosen.
    page.arcade_vga = index != -1;
    page.mode = index >= 0 && index < static_cast<long long>(kArcadeVgaModes.size()) ? static_cast<int>(index) : -1;
    return page;
}

void SaveVideoModePage(ConfigFile& lines, const VideoModePage& page) {
    SetPageValue(lines, "SHUTDOWN", YesNo(page.shutdown));
    if (page.arcade_vga && page.mode >= 0 && page.mode < static_cast<int>(kArcadeVgaModes.size())) {
        const std::string_view mode = kArcadeVgaModes[static_cast<std::size_t>(page.mode)];
        // For mode 3, "256x264", the x is at 3, so the width is "256" and the height, from 4 on,
        // is "264".
        const auto x = mode.find('x');
        SetPageValue(lines, "RESOLUTIONX", mode.substr(0, x));
        SetPageValue(lines, "RESOLUTIONY", mode.substr(x + 1));
        SetPageValue(lines, "AVGAIDX", std::to_string(page.mode));
        return;
    }
    SetPageValue(lines, "RESOLUTIONX", page.width);
    SetPageValue(lines, "RESOLUTIONY", page.height);
    SetPageValue(lines, "AVGAIDX", "-1");
}

std::string ExitCodeValue(const ExitCode& code) {
    // With nothing captured the stored text goes back unchanged, so saving a page repeatedly does
    // not alter the code.
    if (code.captured.empty()) return code.stored;
    auto hashed = password::Hash(code.captured);
    if (!hashed) throw StudioError("The password could not be stored.");
    return *hashed;
}

GlobalOptionsPage LoadGlobalOptionsPage(const ConfigFile& lines) {
    // The captured code starts empty, which is how ExitCodeValue later tells an untouched page
    // from one with a new code.
    return {LoadFields(lines, GlobalOptionFields()), {lines.Get("PASSWORD"), {}}};
}

void SaveGlobalOptionsPage(ConfigFile& lines, const GlobalOptionsPage& page) {
    // The page's fields run parallel to this table and must hold at least the first row, because
    // both are split after it.
    const auto fields = GlobalOptionFields();
    // PASSWORD is written after the first row, as the page shows it.
    SaveFields(lines, fields.first(1), FieldValues(page.fields.begin(), page.fields.begin() + 1));
    // An error from hashing passes to the caller here, with the first row already set in LINES and
    // the others not.
    SetPageValue(lines, "PASSWORD", ExitCodeValue(page.code));
    SaveFields(lines, fields.subspan(1), FieldValues(page.fields.begin() + 1, page.fields.end()));
}

ScreenSaverPage LoadScreenSaverPage(const ConfigFile& lines) {
    ScreenSaverPage p;
    p.music = lines.Get("SCREENSAVERMUSIC") == "YES";
    p.enabled = lines.Get("SCREENSAVER") == "YES";
    p.delay = Held(lines, "SCREENSAVERDELAY", 1000, 345600000, p.delay);
    p.extension = lines.Get("SCREENSAVEREXTENSION");
    p.folder = lines.Get("SCREENSAVERDIR");
    // The flag is the reverse of the key, so anything but "YES" means fitting the image; saving
    // inverts it back.
    p.fit_image = lines.Get("SCREENSAVERKEEPRATIO") != "YES";
    p.snapshots = lines.Get("SCREENSAVERSNAP") == "YES";
    p.videos = !p.snapshots && lines.Get("SCREENSAVERUSEVIDEO") == "YES";  // one choice of the group
    p.video_folder = lines.Get("SCREENSAVERVIDEODIR");
    p.video_sound = lines.Get("SCREENSAVERUSEVIDEOSOUND") == "YES";
    const auto mode = ReadNumber(lines.Get("SCREENSAVERVIDEOMODE"));
    // The range is checked on the wide number before narrowing to int, so a huge value cannot wrap
    // into a valid position.
    p.video_mode = mode && *mode >= 0 && *mode < static_cast<long long>(kScreenSaverVideoModes.size())
                       ? static_cast<int>(*mode) : -1;
    p.video_max = Held(lines, "SCREENSAVERVIDEOMAX", 1, 15, p.video_max);
    p.video_border = lines.Get("SCREENSAVERVIDEOBORDER") == "YES";
    return p;
}

void SaveScreenSaverPage(ConfigFile& lines, const ScreenSaverPage& p) {
    SetPageValue(lines, "SCREENSAVERMUSIC", YesNo(p.music));
    SetPageValue(lines, "SCREENSAVER", YesNo(p.enabled));
    // While the screen saver is off these four keys are not touched, so their earlier values are
    // still there when it is switched on again.
    if (p.enabled) {
        SetPageValue(lines, "SCREENSAVERDELAY", std::to_string(std::clamp(p.delay, 1000LL, 345600000LL)));
        SetPageValue(lines, "SCREENSAVEREXTENSION", p.extension);
        SetPageValue(lines, "SCREENSAVERDIR", p.folder);
        SetPageValue(lines, "SCREENSAVERKEEPRATIO", YesNo(!p.fit_image));
    }
    SetPageValue(lines, "SCREENSAVERSNAP", YesNo(p.snapshots));
    SetPageValue(lines, "SCREENSAVERUSEVIDEO", YesNo(p.videos));
    SetPageValue(lines, "SCREENSAVERVIDEODIR", p.video_folder);
    SetPageValue(lines, "SCREENSAVERUSEVIDEOSOUND", YesNo(p.video_sound));
    // No choice is written as -1, which loading turns back into no choice.
    SetPageValue(lines, "SCREENSAVERVIDEOMODE", std::to_string(p.video_mode));
    SetPageValue(lines, "SCREENSAVERVIDEOMAX", std::to_string(std::clamp(p.video_max, 1LL, 15LL)));
    SetPageValue(lines, "SCREENSAVERVIDEOBORDER", YesNo(p.video_border));
}

InputPage LoadInputPage(const ConfigFile& lines) {
    InputPage p;
    const std::string type = lines.Get("MOUSETYPE");
    // Exactly one digit is accepted: "3" gives 3, while "03", "4" and an empty value give -1.
    p.mouse_type = type.size() == 1 && type[0] >= '0' && type[0] <= '3' ? type[0] - '0' : -1;
    p.sensitivity = Held(lines, "MOUSESENSITIVITY", 1, 100, p.sensitivity);
    p.show_pointer = lines.Get("SHOWMOUSECURSOR") == "YES";
    const std::string delay = lines.Get("REPEATKEYDELAY");
    // The delay stays text while the page is edited, and an empty value keeps the default "0".
    if (!delay.empty()) p.repeat_delay = delay;
    p.ignore_joystick = lines.Get("IGNOREJOYSTICK") == "YES";
    return p;
}

void SaveInputPage(ConfigFile& lines, const InputPage& p) {
    SetPageValue(lines, "MOUSETYPE", p.mouse_type >= 0 && p.mouse_type <= 3 ? std::to_string(p.mouse_type) : "");
    SetPageValue(lines, "MOUSESENSITIVITY", std::to_string(std::clamp(p.sensitivity, 1LL, 100LL)));
    SetPageValue(lines, "SHOWMOUSECURSOR", YesNo(p.show_pointer));
    // Here the text must become a number; whatever cannot be read as one is saved as 0.
    SetPageValue(lines, "REPEATKEYDELAY", std::to_string(ReadNumber(p.repeat_delay).value_or(0)));
    SetPageValue(lines, "IGNOREJOYSTICK", YesNo(p.ignore_joystick));
}

} // namespace nivora::studio
