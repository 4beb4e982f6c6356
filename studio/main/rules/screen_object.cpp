/*
 * Maps between a screen's kind, its file name and its record. In one direction MakeScreen builds a
 * new record and its file name from a kind; in the other LoadScreens passes each file of a folder
 * through ScreenFromFileName, which rejects non-screens and derives type, name and icon from the
 * markers. DisplayNameKey then builds the lookup key from a finished record. The markers are
 * spelled out in several functions here, so a new kind has to be added to each of them.
 */
#include "studio/main/rules/screen_object.h"

#include <array>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"

namespace nivora::studio {

namespace {

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

} // namespace

std::string ScreenFileName(ScreenKind kind, std::string_view name) {
    const std::string base = Trim(name);
    switch (kind) {
    case ScreenKind::GameList: return base + ".LIST.CFG";
    case ScreenKind::Selector: return base + ".SELECTOR.CFG";
    case ScreenKind::JukeBox: return base + ".JUKE.CFG";
    case ScreenKind::JukeBoxVideo: return base + ".JUKEVID.CFG";
    case ScreenKind::PnpList: return base + ".PNPLIST.CFG";
    case ScreenKind::PnpSelector: return base + ".PNPSELECTOR.CFG";
    case ScreenKind::Launcher: return std::string(kLauncherPrefix) + base + ".LIST.CFG";
    }
    // Reached only by a value outside the enumerators; leaving the switch without a default lets
    // compilers warn about a kind that has no case.
    return base;
}

TScreenObject MakeScreen(ScreenKind kind, std::string_view name) {
    TScreenObject s;
    // The record keeps the name untrimmed, while the file name on the next line is built from the
    // trimmed one.
    s.Name = std::string(name);
    s.Config = ScreenFileName(kind, name);
    s.ScreenType = (kind == ScreenKind::Selector || kind == ScreenKind::PnpSelector) ? 1 : 0;
    switch (kind) {
    case ScreenKind::GameList: s.Icone = 1; break;
    case ScreenKind::Selector: s.Icone = 0; break;
    case ScreenKind::JukeBox: s.Icone = 3; break;
    case ScreenKind::JukeBoxVideo: s.Icone = 4; break;
    case ScreenKind::PnpList:
    case ScreenKind::PnpSelector: s.Icone = 2; break;
    case ScreenKind::Launcher: s.Icone = 5; break;
    }
    return s;
}

bool IsLauncherFile(std::string_view file) { return Contains(file, kLauncherPrefix); }

// Gives "PUZZLE" for "$run$_PUZZLE.LIST.CFG"; the prefix is removed only at the very start of the
// name.
std::string ScreenNameFromFile(std::string_view file) {
    const auto dot = file.find('.');
    if (dot == std::string_view::npos) return {};
    std::string_view name = file.substr(0, dot);
    if (name.starts_with(kLauncherPrefix)) name.remove_prefix(kLauncherPrefix.size());
    return std::string(name);
}

// The tests run in order without else, so the last match decides: "$run$_PUZZLE.LIST.CFG" gets 1
// from its list marker and then 5 when LAUNCHER_RULE is set. The dots on both sides of a marker
// keep ".SELECTOR." from matching inside ".PNPSELECTOR.".
std::int32_t IconFromFileName(std::string_view file, bool launcher_rule) {
    const std::string lower = files::ToLowerAscii(file);
    std::int32_t icon = 0;
    if (Contains(file, ".SELECTOR.")) icon = 0;
    if (Contains(file, ".PNPSELECTOR.")) icon = 2;
    if (Contains(file, ".LIST.")) icon = 1;
    if (Contains(file, ".PNPLIST.")) icon = 2;
    if (launcher_rule && IsLauncherFile(file)) icon = 5;
    if (Contains(lower, ".juke.")) icon = 3;
    if (Contains(lower, ".jukevid.")) icon = 4;
    return icon;
}

std::optional<TScreenObject> ScreenFromFileName(std::string_view file) {
    static constexpr std::array<std::string_view, 18> kCompanions = {
        ".sav",       ".data",        ".dico",        ".mem",       ".dyna",      ".conflist",
        ".gamelist",  ".extlist",     ".excludelist", ".multilist", ".dynaextlst", ".dynagamelst",
        ".exception", ".access",      ".exe",         ".bat",       ".zip",       ".layoutmap"};
    // Companion files must be turned away before the kind is read, since they can carry a screen's
    // marker too: "PUZZLE.LIST.CFG.GAMELIST" contains ".LIST." and would otherwise load as a
    // screen. A marker anywhere in the name is enough.
    const std::string lower = files::ToLowerAscii(file);
    for (auto marker : kCompanions)
        if (Contains(lower, marker)) return std::nullopt;
    const std::string upper = files::ToUpperAscii(file);
    TScreenObject s;
    if (Contains(upper, ".SELECTOR.") || Contains(upper, ".PNPSELECTOR.")) {
        s.ScreenType = 1;
    } else if (Contains(upper, ".LIST.") || Contains(upper, ".PNPLIST.") || Contains(upper, ".JUKE.") ||
               Contains(upper, ".JUKEVID.")) {
        s.ScreenType = 0;
    } else {
        return std::nullopt;
    }
    s.Name = ScreenNameFromFile(file);
    s.Config = std::string(file);
    // A file found in the folder counts as active, whereas a default-constructed record does not.
    s.Actif = 1;
    s.Icone = IconFromFileName(file, true);
    return s;
}

std::vector<TScreenObject> LoadScreens(std::string_view folder) {
    std::vector<TScreenObject> out;
    for (const auto& name : files::ListFolder(folder, "*.*", files::EntryKind::File))
        if (auto s = ScreenFromFileName(name)) out.push_back(std::move(*s));
    return out;
}

// The type is looked at before the file name, so a record with a non-zero type gets a selector key
// whatever its markers are. A type 0 record without a known marker falls back to ".LIST". The name
// part comes from the record's Name, not from its file name.
std::string DisplayNameKey(const TScreenObject& screen) {
    const std::string lower = files::ToLowerAscii(screen.Config);
    std::string kind;
    if (screen.ScreenType != 0) {
        kind = ContainsNoCase(screen.Config, ".PNPSELECTOR.") ? ".PNPSELECTOR" : ".SELECTOR";
    } else if (Contains(lower, ".pnplist.")) {
        kind = ".PNPLIST";
    } else if (Contains(lower, ".juke.")) {
        kind = ".JUKE";
    } else if (Contains(lower, ".jukevid.")) {
        kind = ".JUKEVID";
    } else {
        kind = ".LIST";
    }
    // A launcher keeps its prefix in the key, as in "$run$_PUZZLE.LIST"; UpdateDisplayNames strips
    // it again for its second lookup.
    const std::string prefix = IsLauncherFile(screen.Config) ? std::string(kLauncherPrefix) : std::string();
    return prefix + screen.Name + kind;
}

} // namespace nivora::studio
