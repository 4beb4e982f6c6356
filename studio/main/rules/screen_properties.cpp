/*
 * Moves screen properties between configuration lines and the values a dialog edits, and installs
 * a wrapper program beside an emulator. Each screen sort has a New function for defaults, a Load
 * that starts from them and a Save that writes the keys back into the same lines. ApplyTemplate
 * changes only the values in memory, so they reach the configuration when SaveSimpleProperties
 * runs. Settings without a field of their own travel in the held map, and EXT= lines as a separate
 * list, because that key may repeat. InstallWrapper works on files directly and returns a report
 * of its steps.
 */
#include "studio/main/rules/screen_properties.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/files/files.h"
#include "studio/main/rules/setting_fields.h"

namespace nivora::studio {

// The file counts orientations from 1 to 3 and the program from 0 to 2: "2" gives 1, while "7" or
// text that is no number gives FALLBACK. Both Save functions add the 1 back.
int OrientationOf(const ConfigFile& lines, int fallback) {
    const auto n = ReadNumber(lines.Get("LAYOUTORIENTATION"));
    return n && *n >= 1 && *n <= 3 ? static_cast<int>(*n - 1) : fallback;
}

SelectionScreenValues NewSelectionScreen(const ScreenDialogArgs& args) {
    return {args.app_dir + "\\Projects\\Layouts\\default_selection\\", 0};
}

SelectionScreenValues LoadSelectionScreen(const ConfigFile& lines, const ScreenDialogArgs& args) {
    SelectionScreenValues v = NewSelectionScreen(args);
    v.layout = lines.Get("TEMPLATEDIR");
    v.orientation = OrientationOf(lines, 0);
    return v;
}

// Writes a selection screen as a list whose entries are the project's own configuration files: the
// project folder serves as ROMDIR, CFG as the ROM extension, and the display-name file as the
// dictionary. Apart from layout and orientation, the values are fixed or come from ARGS, so each
// save resets them.
void SaveSelectionScreen(ConfigFile& lines, const ScreenDialogArgs& args, const SelectionScreenValues& v) {
    const std::string& p = args.project_dir;
    const std::pair<const char*, std::string> keys[] = {
        {"GLOBAL", "YES"},
        {"GLOBALFILE", p + "\\NivoraGlobal.cfg"},
        {"CONFIGNAME", args.screen_name},
        {"TEMPLATEDIR", v.layout},
        {"ROMDIR", p},
        {"SNAPDIR", p + "\\images"},
        {"SNAPVIDEODIR", p + "\\images"},
        {"METADATADIR", p},
        {"GAMELIST", args.FullPath() + ".CONFLIST"},
        {"UseGameList", "YES"},
        {"ROMEXTENSION", "CFG"},
        {"SNAPEXTENSION", "PNG"},
        {"SORTED", "NO"},
        {"SORTED2", "YES"},
        {"AVGAIDX", "-1"},
        {"IsSelectionScreen", "YES"},
        {"DICTIONNARY", p + "\\configdisplaynames.txt"},
        {"LAYOUTORIENTATION", std::to_string(v.orientation + 1)},
    };
    for (const auto& [key, value] : keys) SetPageValue(lines, key, value);
}

// Files without a jukebox marker count as lists. The closing dot keeps ".juke." from matching
// ".jukevid.", so the two tests do not depend on their order.
PropertiesKind KindOfScreen(const std::string& config_file) {
    const std::string lower = files::ToLowerAscii(config_file);
    if (lower.find(".jukevid.") != std::string::npos) return PropertiesKind::Video;
    if (lower.find(".juke.") != std::string::npos) return PropertiesKind::Music;
    return PropertiesKind::List;
}

std::string TemplatesFolder(const std::string& app_dir) { return app_dir + "\\Projects\\EmulatorTemplates\\"; }

// The entry for no template is always appended last, so the result is never empty even when the
// folder has no templates.
std::vector<std::string> TemplateNames(const std::string& app_dir) {
    std::vector<std::string> out;
    for (const auto& name : files::ListFolder(TemplatesFolder(app_dir), "*.emutpl", files::EntryKind::File))
        out.push_back(StripExtension(name));
    out.emplace_back(kNoTemplate);
    return out;
}

bool UsesWrapper(const std::string& template_name) { return ContainsNoCase(template_name, "QUITRUN"); }

// Music and video screens start with the extensions MP3 and AVI; for a list the extension keeps
// the default of the struct.
SimpleProperties NewSimpleProperties(const ScreenDialogArgs& args) {
    SimpleProperties p;
    p.kind = KindOfScreen(args.config_file);
    p.layout = args.app_dir + "\\Projects\\Layouts\\default_list\\";
    if (p.kind == PropertiesKind::Music) p.rom_extension = "MP3";
    if (p.kind == PropertiesKind::Video) p.rom_extension = "AVI";
    return p;
}

// NAMES are the template names to match EMUTYPE against. Starting from NewSimpleProperties
// supplies the kind, which comes from the file name and not from the lines; the fields read below
// replace the other defaults.
SimpleProperties LoadSimpleProperties(const ConfigFile& lines, const ScreenDialogArgs& args,
                                      const std::vector<std::string>& names) {
    SimpleProperties p = NewSimpleProperties(args);
    p.layout = lines.Get("TEMPLATEDIR");
    p.rom_folder = lines.Get("ROMDIR");
    p.snap_folder = lines.Get("SNAPDIR");
    p.rom_extension = lines.Get("ROMEXTENSION");
    p.snap_extension = lines.Get("SNAPEXTENSION");
    p.emulator = lines.Get("MAMEEXE");
    p.orientation = OrientationOf(lines, 0);
    p.command = lines.Get("COMMANDLINE");
    const std::string type = lines.Get("EMUTYPE");
    // An empty type would be found in every name and pick the first template, so it is skipped.
    // Otherwise the first name containing the type wins, with case respected.
    if (!type.empty())
        for (const auto& name : names)
            if (name.find(type) != std::string::npos) {
                p.emulator_type = name;
                break;
            }
    for (const auto key : kHeldKeys) p.held[std::string(key)] = lines.Get(key);
    // Kept because SaveSimpleProperties chooses the game list's extension by it.
    p.held["UseEnhanceList"] = lines.Get("UseEnhanceList");
    for (const auto& line : lines.lines())
        if (line.starts_with("EXT=")) p.ext_lines.push_back(line);
    return p;
}

// Copies a template's settings into P. Layout, folders, emulator path and orientation are left
// alone, so switching templates does not lose what was entered there.
void ApplyTemplate(SimpleProperties& p, const std::string& app_dir, const std::string& name) {
    p.emulator_type = name;
    const std::string path = TemplatesFolder(app_dir) + name + ".emutpl";
    if (name != kNoTemplate && files::FileExists(path)) {
        const ConfigFile t = ConfigFile::Load(path);
        p.command = t.Get("COMMANDLINE");
        p.rom_extension = t.Get("ROMEXTENSION");
        for (const auto key : kHeldKeys) p.held[std::string(key)] = t.Get(key);
        // The template's extensions replace the earlier ones; without the clear, each change of
        // template would add to the list.
        p.ext_lines.clear();
        for (const auto& line : t.lines())
            if (line.starts_with("EXT=")) p.ext_lines.push_back(line);
        return;
    }
    // Reached for the no-template entry and also when the template's file does not exist: the
    // command is emptied and the basic switches go back to fixed values.
    p.command.clear();
    p.rom_extension = "ZIP";
    p.held["QuoteParams"] = "YES";
    p.held["USEROMEXTENSION"] = "YES";
    p.held["PASSONLYROMNAME"] = "NO";
    p.held["UseTransFile"] = "NO";
    p.held["TRANSFILE"] = "";
    p.held["ESCAPEKILLPROCESS"] = "NO";
}

void SaveSimpleProperties(ConfigFile& lines, const ScreenDialogArgs& args, const SimpleProperties& p) {
    // A key absent from the map reads as empty text. The lookup uses find, so asking for a key
    // does not add it to the map.
    auto held = [&](std::string_view key) {
        const auto it = p.held.find(key);
        return it == p.held.end() ? std::string() : it->second;
    };
    const std::string& dir = args.project_dir;
    SetPageValue(lines, "GLOBAL", "YES");
    SetPageValue(lines, "GLOBALFILE", dir + "\\NivoraGlobal.cfg");
    SetPageValue(lines, "CONFIGNAME", args.screen_name);
    SetPageValue(lines, "TEMPLATEDIR", p.layout);
    SetPageValue(lines, "ROMDIR", p.rom_folder);
    SetPageValue(lines, "SNAPDIR", p.snap_folder);
    SetPageValue(lines, "METADATADIR", dir);
    // With UseEnhanceList exactly "YES" the list file is the screen's full path plus ".MULTILIST",
    // otherwise plus ".GAMELIST".
    SetPageValue(lines, "GAMELIST", args.FullPath() + (held("UseEnhanceList") == "YES" ? ".MULTILIST" : ".GAMELIST"));
    // An existing YES survives the save; any other value, or none, becomes NO.
    if (lines.Get("UseGameList") != "YES") SetPageValue(lines, "UseGameList", "NO");
    const std::pair<std::string_view, std::string> rest[] = {
        {"ROMEXTENSION", p.rom_extension},
        {"SNAPEXTENSION", p.snap_extension},
        {"SORTED", "NO"},
        {"SORTED2", "YES"},
        {"AVGAIDX", "-1"},
        {"MAMEEXE", p.emulator},
        {"COMMANDLINE", p.command},
        {"QuoteParams", held("QuoteParams")},
        {"USEROMEXTENSION", held("USEROMEXTENSION")},
        {"PASSONLYROMNAME", held("PASSONLYROMNAME")},
        {"UseTransFile", held("UseTransFile")},
        {"TRANSFILE", held("TRANSFILE")},
        {"LAYOUTORIENTATION", std::to_string(p.orientation + 1)},
        {"ESCAPEKILLPROCESS", held("ESCAPEKILLPROCESS")},
        {"EMUTYPE", p.emulator_type},
    };
    for (const auto& [key, value] : rest) SetPageValue(lines, key, value);
    if (p.kind == PropertiesKind::Music) SetPageValue(lines, "JukeBox", "YES");
    if (p.kind == PropertiesKind::Video) SetPageValue(lines, "Video", "YES");
    SetPageValue(lines, "MULTIEXTENSION", held("MULTIEXTENSION"));
    auto& all = lines.lines();
    // EXT= lines cannot go through the key-by-key writes above because the key repeats. Removing
    // the old ones first keeps a second save from doubling them: a file with EXT=ZIP saved with
    // ZIP and 7Z ends in exactly those two lines.
    std::erase_if(all, [](const std::string& line) { return line.starts_with("EXT="); });
    all.insert(all.end(), p.ext_lines.begin(), p.ext_lines.end());
}

// Completed steps come first and failed ones after them, so a partly finished installation shows
// both.
std::string WrapperReport::Text() const {
    std::string text;
    for (const auto& line : done) text += "Done: " + line + "\r\n";
    for (const auto& line : not_done) text += "Not done: " + line + "\r\n";
    return text;
}

namespace {

// Accepts "C:\Mame\mame.exe", "C:/Mame/mame.exe" and rooted paths such as "\Mame\mame.exe".
// "C:mame.exe" is refused, since it depends on the drive's current folder.
bool IsAbsoluteWindowsPath(const std::string& path) {
    return (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
            (path[2] == '\\' || path[2] == '/')) ||
           (!path.empty() && (path[0] == '\\' || path[0] == '/'));
}

// The search resumes after the inserted text, so a replacement that itself contains FROM is not
// expanded again. FROM must not be empty, or the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

// Puts the template's settings and the wrapper program into the emulator's folder. Every
// precondition is tested before the first write, so a refusal for one of them leaves that folder
// as it was. The settings go first and the program second; if the second write fails, the new
// settings stay and the report lists both outcomes.
WrapperReport InstallWrapper(const std::string& app_dir, const std::string& name, const SimpleProperties& p) {
    WrapperReport report;
    const std::string folder = TemplatesFolder(app_dir);
    const std::string ini = folder + name + ".ini";
    const std::string program = folder + "quitrun.exe";
    const auto sep = p.emulator.find_last_of("\\/");
    // The separator is kept, so "C:\Mame\mame.exe" gives "C:\Mame\" and file names can be appended
    // directly. A path without a separator gives an empty folder, which is refused below.
    const std::string emulator_dir = sep == std::string::npos ? std::string() : p.emulator.substr(0, sep + 1);
    if (!files::FileExists(ini)) {
        report.not_done.push_back("the template has no wrapper settings (" + ini + "); nothing was copied");
        return report;
    }
    if (!IsAbsoluteWindowsPath(p.emulator) || emulator_dir.empty() || !files::FolderExists(emulator_dir)) {
        report.not_done.push_back("the emulator \"" + p.emulator +
                                  "\" is not a full path in an existing folder; nothing was copied");
        return report;
    }
    const auto bytes = files::ReadWholeFile(program);
    if (!bytes) {
        report.not_done.push_back("the wrapper program " + program + " is missing; nothing was copied");
        return report;
    }
    // "MZ" is the signature at the start of Windows and DOS executables.
    if (bytes->starts_with("MZ")) {
        report.not_done.push_back("the wrapper program " + program +
                                  " is a Windows program, which cannot run here; nothing was copied");
        return report;
    }
    ConfigFile settings = ConfigFile::Load(ini);
    for (auto& line : settings.lines()) line = ReplaceAll(line, "$ROMFOLDER$", p.rom_folder);
    const std::string target_ini = emulator_dir + "quitrun.ini";
    const std::string backup = target_ini + ".backup";
    // The backup is made only when none exists yet. A second installation would otherwise
    // overwrite the user's first settings with the ones written by the previous run.
    if (files::FileExists(target_ini) && !files::FileExists(backup)) {
        const auto old = files::ReadWholeFile(target_ini);
        // Without a complete backup the function stops here, before the old settings are
        // overwritten.
        if (!old || !files::WriteFileAtomic(backup, *old)) {
            report.not_done.push_back("the old " + target_ini + " could not be kept as " + backup + "; nothing was changed");
            return report;
        }
        report.done.push_back("kept the old " + target_ini + " as " + backup);
    }
    if (!files::WriteFileAtomic(target_ini, settings.Bytes())) {
        report.not_done.push_back("could not write " + target_ini);
        return report;
    }
    report.done.push_back("wrote " + target_ini);
    const std::string target_program = emulator_dir + "quitrun.exe";
    if (!files::WriteFileAtomic(target_program, *bytes)) {
        report.not_done.push_back("could not copy the wrapper program to " + target_program);
        return report;
    }
    std::error_code ec;
    // Adds the execute bits to those the file already has, since writing bytes does not make a
    // program runnable. The error_code overload reports a failure without throwing.
    std::filesystem::permissions(files::ToNative(target_program),
                                 std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                                     std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add, ec);
    report.done.push_back("copied the wrapper program to " + target_program);
    // Set only after both files are written, so a caller can use it as the new emulator path once
    // the installation got this far.
    report.emulator = target_program;
    return report;
}

} // namespace nivora::studio
