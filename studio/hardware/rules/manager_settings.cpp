/*
 * Loads and saves the two-line settings file and chooses where the XML game list is kept. Loading
 * never fails outright but falls back to empty fields, while saving throws when the write does not
 * succeed. Paths are built as text and may use either slash.
 */
#include "studio/hardware/rules/manager_settings.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/files/files.h"
#include "studio/main/rules/studio_error.h"

namespace nivora::studio::hardware {

namespace {

// A separator is added only where one is needed; an empty folder gives the bare name, a relative
// path.
std::string JoinFolder(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    return path + std::string(name);
}

} // namespace

ManagerSettings LoadManagerSettings(std::string_view folder) {
    ManagerSettings settings;
    const auto lines = files::ReadLines(JoinFolder(folder, kManagerSettingsName));
    if (!lines) return settings;
    if (lines->size() > 0) settings.led_folder = (*lines)[0];
    if (lines->size() > 1) settings.mame_exe = (*lines)[1];
    return settings;
}

std::string FormatManagerSettings(const ManagerSettings& settings) {
    return settings.led_folder + "\r\n" + settings.mame_exe + "\r\n";
}

void SaveManagerSettings(std::string_view folder, const ManagerSettings& settings) {
    const std::string path = JoinFolder(folder, kManagerSettingsName);
    if (!files::WriteFileAtomic(path, FormatManagerSettings(settings)))
        throw StudioError("Cannot write the file \"" + path + "\".");
}

std::string FolderOf(std::string_view path) {
    const auto cut = path.find_last_of("\\/");
    return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut + 1));
}

std::string XmlListPathFor(std::string_view mame_exe) {
    if (mame_exe.empty()) return {};
    const std::string folder = FolderOf(mame_exe);
    // For "C:\mame\mame.exe" the folder is "C:\mame\", its separator included, so the list name is
    // appended directly. A bare "mame" has no folder part, and the current folder is tested
    // instead.
    const auto native = files::Resolve(folder.empty() ? "." : folder, files::EntryKind::Folder);
    if (native && ::access(native->c_str(), W_OK) == 0) return folder + std::string(kXmlListName);
    std::string data;
    // A value that does not start with "/" is passed over as if unset, so the result does not
    // depend on the current folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        data = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        data = std::string(home) + "/.local/share";
    } else {
        data = "/tmp";
    }
    return data + "/nivora/" + std::string(kXmlListName);
}

} // namespace nivora::studio::hardware
