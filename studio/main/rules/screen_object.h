// A screen of a project and the naming rules that write its kind into its file name.
//
//   list of games            NAME.LIST.CFG           type 0, icon 1
//   selection screen         NAME.SELECTOR.CFG       type 1, icon 0
//   jukebox                  NAME.JUKE.CFG           type 0, icon 3
//   video jukebox            NAME.JUKEVID.CFG        type 0, icon 4
//   plug-and-play list       NAME.PNPLIST.CFG        type 0, icon 2
//   plug-and-play selection  NAME.PNPSELECTOR.CFG    type 1, icon 2
//   program launcher         $run$_NAME.LIST.CFG     type 0, icon 5
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nivora::studio {

struct TScreenObject {
    std::string Name{};
    std::uint8_t Actif = 0;
    std::int32_t ScreenType = 0;
    std::string Config = "config.cfg";
    std::int32_t Icone = 0;
    bool operator==(const TScreenObject&) const = default;
};

enum class ScreenKind { GameList, Selector, JukeBox, JukeBoxVideo, PnpList, PnpSelector, Launcher };

inline constexpr std::string_view kLauncherPrefix = "$run$_";

// NAME (surrounding blanks removed) with the kind's marker and ".CFG".
std::string ScreenFileName(ScreenKind kind, std::string_view name);
// A fresh record for a new screen of KIND named NAME (the name kept as typed).
TScreenObject MakeScreen(ScreenKind kind, std::string_view name);
// The text before the first "." of FILE, without a leading "$run$_"; "" when FILE has no ".".
std::string ScreenNameFromFile(std::string_view file);
// The icon the markers of FILE give, the later rule winning (the launcher rule only with LAUNCHER_RULE).
std::int32_t IconFromFileName(std::string_view file, bool launcher_rule);
// True for the launcher's marker in a file name.
bool IsLauncherFile(std::string_view file);
// The record a project folder's file stands for; nullopt for companion files and non-screens.
std::optional<TScreenObject> ScreenFromFileName(std::string_view file);
// Every screen file of FOLDER, in NTFS name order.
std::vector<TScreenObject> LoadScreens(std::string_view folder);
// The key under which the front end looks the screen's display name up (NAME.SELECTOR, $run$_NAME.LIST...).
std::string DisplayNameKey(const TScreenObject& screen);

} // namespace nivora::studio
