// The hardware manager's own settings file "lumatrek.wizcfg": line 1 the LED-Wiz folder, line 2 the
// MAME executable, each ended by CR LF. Missing lines read as empty; lines after the second are
// ignored. Also where the XML game list lives.
#pragma once

#include <string>
#include <string_view>

namespace nivora::studio::hardware {

inline constexpr std::string_view kManagerSettingsName = "lumatrek.wizcfg";
inline constexpr std::string_view kXmlListName = "NivoraMame.Xml";

struct ManagerSettings {
    std::string led_folder;
    std::string mame_exe;
    bool operator==(const ManagerSettings&) const = default;
};

// Reads FOLDER's settings file; a missing or unreadable file gives two empty fields.
ManagerSettings LoadManagerSettings(std::string_view folder);
// The file's bytes: the two lines, CR LF after each.
std::string FormatManagerSettings(const ManagerSettings& settings);
// Writes FOLDER's settings file (the old file stays when that fails); throws StudioError.
void SaveManagerSettings(std::string_view folder, const ManagerSettings& settings);

// The folder part of a path (everything up to and with its last "\" or "/"); "" without one.
std::string FolderOf(std::string_view path);

// Where the XML game list of MAME_EXE goes: "NivoraMame.Xml" in the executable's folder when this
// user may write there, otherwise in the user's data folder ($XDG_DATA_HOME/nivora, by default
// ~/.local/share/nivora), since a packaged MAME's folder is the system's. Empty for an empty path.
std::string XmlListPathFor(std::string_view mame_exe);

} // namespace nivora::studio::hardware
