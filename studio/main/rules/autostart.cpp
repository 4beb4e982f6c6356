/*
 * Keeps the per-user XDG autostart entry that launches the front end with the desktop session.
 * Adding, removing and checking each derive the entry's path from the value name and the
 * environment, so they meet the same file only when given the same name. Nothing is remembered
 * between calls: the file on disk is the whole state.
 */
#include "studio/main/rules/autostart.h"

#include <cstdlib>
#include <system_error>

#include "platform/files/files.h"
#include "platform/process/program_search.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/studio_error.h"

namespace nivora::studio {

namespace {

// Exec= quoting of the desktop entry format: the path in double quotes, with \ " ` $ escaped.
std::string QuoteExec(const std::string& program) {
    std::string out = "\"";
    for (char c : program) {
        // The desktop entry format undoes string escapes before it undoes Exec quoting, so each
        // escape is written twice: one backslash becomes four, and "$" becomes two backslashes and
        // "$".
        if (c == '\\') {
            out += "\\\\\\\\";
            continue;
        }
        if (c == '"' || c == '`' || c == '$') out += "\\\\";
        out += c;
    }
    return out + "\"";
}

} // namespace

std::filesystem::path AutostartFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute path counts: an unset, empty or relative XDG_CONFIG_HOME falls through to
    // HOME, and without HOME the folder is /.config/autostart.
    if (config && *config == '/') return std::filesystem::path(config) / "autostart";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : "/") / ".config" / "autostart";
}

std::filesystem::path AutostartEntry(const std::string& value_name) { return AutostartFolder() / (value_name + ".desktop"); }

void AddToStartup(Prompts& prompts, const std::string& value_name, const std::string& program, bool /*run_once*/) {
    // The path is pasted into a line-based file, where a line break would start a new key.
    if (program.find_first_of("\r\n") != std::string::npos) throw StudioError("Invalid program path.");
    std::error_code ec;
    // The error is not checked here because a missing folder makes the write below fail, and that
    // one throws.
    std::filesystem::create_directories(AutostartFolder(), ec);
    // The program is found as any program the studio starts ("Nivora.exe" finds "nivora"); the
    // front end runs on the program folder the studio works on.
    const std::filesystem::path folder = files::ToNative(std::string(process::FolderOf(program)));
    std::filesystem::path native;
    if (const auto found = process::FindProgram(program, {folder, folder, std::string()}); found.ok()) {
        native = found.path;
    } else {
        // A program that is not found still gets an entry, under its name without ".exe":
        // "Nivora.exe" is written as "Nivora".
        std::string bare = program;
        if (bare.size() > 4 && files::EqualsNoCase(bare.substr(bare.size() - 4), ".exe")) bare.resize(bare.size() - 4);
        native = files::ToNative(bare);
    }
    const std::string text = "[Desktop Entry]\nType=Application\nName=" + value_name + "\nExec=env " +
                             QuoteExec("NIVORA_HOME=" + folder.string()) + " " + QuoteExec(native.string()) +
                             "\nPath=" + folder.string() + "\nX-GNOME-Autostart-enabled=true\n";
    if (!files::WriteFileAtomic(AutostartEntry(value_name).string(), text))
        throw StudioError("Cannot write \"" + AutostartEntry(value_name).string() + "\".");
    prompts.Message("NivoraFe will start automatically at your next boot.");
}

void RemoveFromStartup(Prompts& prompts, const std::string& value_name) {
    const auto entry = AutostartEntry(value_name);
    std::error_code ec;
    if (!std::filesystem::exists(entry, ec)) {
        prompts.Message("Key not found");
        return;
    }
    if (std::filesystem::remove(entry, ec) && !ec) prompts.Message("NivoraFe has been removed from Start up sequence.");
}

bool IsInStartup(const std::string& value_name) {
    const auto lines = files::ReadLines(AutostartEntry(value_name).string());
    if (!lines) return false;
    // "Exec=" is itself 5 characters, so a longer line has some command after it.
    for (const auto& line : *lines)
        if (line.starts_with("Exec=") && line.size() > 5) return true;
    return false;
}

} // namespace nivora::studio
