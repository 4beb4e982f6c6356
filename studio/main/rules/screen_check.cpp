/*
 * Checks a screen's configuration against the disk and reports the outcome as text lines.
 * CheckScreen loads the configuration, asks FindVisibleZones which media zones the layout shows,
 * and then tests the emulator, the ROM folder and the media folders of those zones in that order.
 * The media checks are driven by a table, so a new one needs a row there and, for a new zone, a
 * flag and a line text as well. Nothing is written to disk, and a failed check does not stop the
 * later ones.
 */
#include "studio/main/rules/screen_check.h"

#include <array>

#include "platform/files/files.h"
#include "platform/process/program_search.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/setting_fields.h"

namespace nivora::studio {
namespace {

// Pairs a layout line with the flag it sets, through a pointer to member, so one loop serves the
// zones alike.
struct ZoneLine {
    std::string_view text;
    bool VisibleZones::*flag;
};
// The texts must stay in lower case, because MarkZone lowers the line before comparing it.
constexpr std::array<ZoneLine, 5> kZoneLines = {{
    {"custom1_visible=-1", &VisibleZones::custom1},
    {"custom2_visible=-1", &VisibleZones::custom2},
    {"snap_visible=-1", &VisibleZones::snap},
    {"marquee_visible=-1", &VisibleZones::marquee},
    {"list_visible=-1", &VisibleZones::list},
}};

// The comparison covers the whole trimmed line, so "snap_visible=0" sets nothing. Flags are only
// ever set here, so a later line cannot hide a zone again.
void MarkZone(VisibleZones& zones, std::string_view line) {
    const std::string plain = files::ToLowerAscii(TrimControls(line));
    for (const auto& z : kZoneLines)
        if (plain == z.text) zones.*(z.flag) = true;
}

// Subtracts AMOUNT from each byte, wrapping modulo 256: "olvw" lowered by 3 gives "list". The cast
// to unsigned char keeps bytes above 127 from being treated as negative.
std::string Lowered(std::string_view line, unsigned amount) {
    std::string out(line);
    for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) - amount);
    return out;
}

// Only the text before the first "=" decides; whatever follows it is ignored.
bool IsHeader(std::string_view line) {
    const auto eq = line.find('=');
    return eq != std::string_view::npos && files::ToUpperAscii(Trim(line.substr(0, eq))) == "TAL";
}

// One media folder test: the zone that calls for it, the configuration key holding the folder,
// whether videos or images are sought, and the report openings for a missing folder, an empty one
// and one with matches.
struct MediaCheck {
    bool VisibleZones::*zone;
    const char* key;
    bool video;
    const char* missing;
    const char* none;
    const char* found;
};
// The rows are also the order of the report lines. A zone may have two rows, one for images and
// one for videos, which are checked independently.
constexpr MediaCheck kMediaChecks[] = {
    {&VisibleZones::snap, "SNAPDIR", false, "E: Directory for snaps does not exists : ", "W: No Snap Found in ",
     "S: Snaps Found in "},
    {&VisibleZones::marquee, "MARQUEEDIR", false, "E: Directory for marquees does not exists : ",
     "W: No Marquee Found in ", "S: Marquees Found in "},
    {&VisibleZones::snap, "SNAPVIDEODIR", true, "E: Directory for snapvideo does not exists : ",
     "W: No Video Found for Snap in ", "S: Video Found for Snap in "},
    {&VisibleZones::custom1, "CUSTOMDIR1", false, "E: Directory for custom 1 does not exists : ",
     "W: No image for custom1 Found in ", "S: Images for Custom1 Found in "},
    {&VisibleZones::custom2, "CUSTOMDIR2", false, "E: Directory for custom 2 does not exists : ",
     "W: No image for custom2 Found in ", "S: Images for Custom2 Found in "},
    {&VisibleZones::list, "PICTURELISTDIR", false, "E: Directory for pictureList does not exists : ",
     "E: No image for PictureList Found in ", "S: Images for PictureList Found in "},
    {&VisibleZones::custom1, "CUSTOM1VIDEODIR", true, "E: Directory for custom1 video does not exists : ",
     "W: No Video Found for Custom1 in ", "S: Video Found for Custom1 in "},
    {&VisibleZones::custom2, "CUSTOM2VIDEODIR", true, "E: Directory for custom2video does not exists : ",
     "W: No Video Found for Custom2 in ", "S: Video Found for Custom2 in "},
};

// One folder check: MISSING, NONE or FOUND followed by the folder as written.
std::string FolderLine(const std::string& folder, const std::string& mask, const char* missing, const char* none,
                       const char* found) {
    // A blank folder counts as missing and is caught before any listing.
    if (Trim(folder).empty() || !files::FolderExists(folder)) return missing + folder;
    const bool any = !files::ListFolder(folder, mask, files::EntryKind::File).empty();
    return (any ? found : none) + folder;
}

} // namespace

VisibleZones FindVisibleZones(const std::string& layout_path) {
    VisibleZones zones;
    const auto bytes = files::ReadWholeFile(layout_path);
    // An unreadable layout leaves layout_found false and all zones hidden, which CheckScreen turns
    // into one warning and no media checks.
    if (!bytes) return zones;
    zones.layout_found = true;
    bool is_protected = false;
    for (const auto& line : files::SplitLines(*bytes)) {
        if (!is_protected) {
            MarkZone(zones, line);
            // The header takes effect from the next line on; it is itself compared as plain text
            // first.
            if (IsHeader(line)) is_protected = true;
            continue;
        }
        // The editor's shift per line is not known here; a zone line reads the same under any.
        for (unsigned amount = 0; amount < 256; ++amount) MarkZone(zones, Lowered(line, amount));
    }
    return zones;
}

std::vector<std::string> CheckScreen(const std::string& config_path, const std::string& project_dir,
                                     const std::string& app_dir) {
    const ConfigFile cfg = ConfigFile::Load(config_path);
    std::vector<std::string> report;
    const std::string layout_dir = cfg.Get("TEMPLATEDIR");
    const VisibleZones zones = FindVisibleZones(layout_dir + "\\layout.cfg");

    const std::string emulator = cfg.Get("MAMEEXE");
    // The search needs native paths, hence the conversion of both folders. A blank MAMEEXE skips
    // the search and is reported as not found.
    process::ProgramSearch search;
    search.program_folder = files::ToNative(app_dir);
    search.run_folder = files::ToNative(project_dir);
    const bool emulator_found = !Trim(emulator).empty() && process::FindProgram(emulator, search).ok();
    report.push_back(emulator_found ? "S: Emulator found :" + emulator : "E: Emulator not found : " + emulator);

    const std::string roms = cfg.Get("ROMDIR");
    if (Trim(roms).empty() || !files::FolderExists(roms)) report.push_back("E: Directory for roms does not exists : " + roms);
    else
        report.push_back(FolderLine(roms, "*." + cfg.Get("ROMEXTENSION"), "", "E: No Rom Found in ", "S: Roms Found in "));

    if (!zones.layout_found)
        report.push_back("W: Layout file not found, media folders not checked : " + layout_dir + "\\layout.cfg");
    // Images share the one extension of the configuration: SNAPEXTENSION "PNG" gives "*.PNG".
    // Video rows look for "*.AVI" instead.
    const std::string image_mask = "*." + cfg.Get("SNAPEXTENSION");
    for (const auto& c : kMediaChecks) {
        if (!(zones.*(c.zone))) continue;
        report.push_back(FolderLine(cfg.Get(c.key), c.video ? "*.AVI" : image_mask, c.missing, c.none, c.found));
    }
    return report;
}

std::string ReportText(const std::vector<std::string>& lines) { return JoinCrLf(lines); }

} // namespace nivora::studio
