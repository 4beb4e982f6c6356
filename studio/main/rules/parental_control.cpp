/*
 * Serves three separate dialogs: the access file of a protected screen, the start-up game and the
 * layout store. For access, ReadAccess loads the state, CodeCapture may collect a new code, and
 * ApplyAccess combines both with the check box. The start-up game is loaded from the
 * configuration, changed by the caller and saved back, with the selection held as an index into
 * the ROM list.
 */
#include "studio/main/rules/parental_control.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/files/files.h"
#include "platform/password/password.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/studio_error.h"

namespace nivora::studio {

std::string AccessFilePath(const std::string& config_path) { return config_path + ".access"; }

AccessState ReadAccess(const std::string& config_path) {
    AccessState state;
    const auto lines = files::ReadLines(AccessFilePath(config_path));
    if (!lines) return state;
    // The file's presence alone means protected; an empty file gives enabled with an empty stored
    // line.
    state.enabled = true;
    if (!lines->empty()) state.stored = lines->front();
    return state;
}

std::optional<std::string> ApplyAccess(const std::string& config_path, bool enabled, const AccessState& loaded,
                                       const std::string& captured) {
    const std::string path = AccessFilePath(config_path);
    if (!enabled) {
        RemoveFile(path);
        return std::nullopt;
    }
    // A new code replaces the stored line, and without one the stored line stands. The check for
    // an empty line comes before the shortcut below, so an enabled screen with an empty access
    // file still asks for a password.
    std::string line = loaded.stored;
    if (!captured.empty()) {
        auto hashed = password::Hash(captured);
        if (!hashed) throw StudioError("The password could not be stored.");
        line = *hashed;
    }
    if (line.empty()) return "Please define a password first.";
    if (captured.empty() && loaded.enabled) return std::nullopt;  // nothing changed
    if (!files::WriteFileAtomic(path, line + "\r\n")) throw StudioError("Cannot write file \"" + path + "\".");
    std::error_code ec;
    std::filesystem::permissions(files::ToNative(path),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
    if (ec) throw StudioError("Cannot protect file \"" + path + "\".");
    return std::nullopt;
}

bool CodeCapture::Type(char c) {
    if (Done()) return false;
    // The cast to unsigned char is required, since toupper is undefined for negative values other
    // than EOF.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!password::IsCodeCharacter(upper) || static_cast<unsigned char>(c) > 0x7F) return false;
    code_ += upper;
    return true;
}

// Type stops at six characters, so the subtraction cannot wrap below zero. After two keys the text
// is "**XXXX".
std::string CodeCapture::Progress() const { return std::string(code_.size(), '*') + std::string(6 - code_.size(), 'X'); }

StartupGame LoadStartupGame(const std::string& config_path) {
    StartupGame game;
    const ConfigFile cfg = ConfigFile::Load(config_path);
    const std::string folder = cfg.Get("ROMDIR");
    const std::string ext = cfg.Get("ROMEXTENSION");
    if (files::FolderExists(folder)) {
        game.roms = files::ListFolder(folder, ext.empty() ? "*" : "*." + ext, files::EntryKind::File);
        // Without an extension the pattern matches every file, so names with a dot are removed and
        // only those without an extension remain.
        if (ext.empty())
            std::erase_if(game.roms, [](const std::string& n) { return n.find('.') != std::string::npos; });
        std::sort(game.roms.begin(), game.roms.end(), files::NtfsLess);
    }
    game.run_at_start = cfg.Get("RUNGAMEATSTART") == "YES";
    game.random = cfg.Get("RANDOMSTART") == "YES";
    const std::string start = cfg.Get("STARTGAME");
    // STARTGAME is kept without its extension, so the extension is added back for the comparison:
    // pacman with zip looks for pacman.zip. An empty STARTGAME skips the search and leaves
    // selected at -1.
    const std::string wanted = ext.empty() ? start : start + "." + ext;
    for (std::size_t i = 0; i < game.roms.size() && !start.empty(); ++i)
        if (files::EqualsNoCase(game.roms[i], wanted)) {
            game.selected = static_cast<int>(i);
            break;
        }
    return game;
}

void SaveStartupGame(const std::string& config_path, const StartupGame& game) {
    ConfigFile cfg = ConfigFile::Load(config_path);
    cfg.Set("RUNGAMEATSTART", game.run_at_start ? "YES" : "NO");
    cfg.Set("RANDOMSTART", game.random ? "YES" : "NO");
    // An index outside the list, such as -1, leaves the STARTGAME already in the configuration
    // untouched.
    if (game.selected >= 0 && game.selected < static_cast<int>(game.roms.size())) {
        const std::string& rom = game.roms[static_cast<std::size_t>(game.selected)];
        cfg.Set("STARTGAME", rom.find('.') == std::string::npos ? rom : StripExtension(rom));
    }
    cfg.Save(config_path);
}

std::string LayoutStore(const std::string& app_dir) { return app_dir + "\\projects\\Layouts"; }

std::vector<std::string> LayoutNames(const std::string& app_dir) {
    auto names = files::ListFolder(LayoutStore(app_dir), "*", files::EntryKind::Folder);
    std::sort(names.begin(), names.end(), files::NtfsLess);
    return names;
}

std::string LayoutFolder(const std::string& app_dir, const std::string& name) {
    return LayoutStore(app_dir) + "\\" + name + "\\";
}

// The path is returned only when preview.bmp exists, so the caller can test for an empty string.
std::string LayoutPreview(const std::string& app_dir, const std::string& name) {
    const std::string path = LayoutStore(app_dir) + "\\" + name + "\\preview.bmp";
    return files::FileExists(path) ? path : std::string();
}

} // namespace nivora::studio
