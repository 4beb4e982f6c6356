// platform/process program search: the Windows search order over platform/files.
#include "platform/process/program_search.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/files/files.h"
#include "platform/process/private/current_folder.h"
#include "platform/system/system.h"

namespace nivora::process {
namespace {

namespace fs = std::filesystem;

constexpr bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool HasSeparator(std::string_view name) {
    for (char c : name) {
        if (IsSeparator(c))
            return true;
    }
    return false;
}

// "C:..." or a leading separator: a path that does not depend on a folder.
bool IsRooted(std::string_view name) {
    if (!name.empty() && IsSeparator(name.front()))
        return true;
    return name.size() >= 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

bool EndsWithExe(std::string_view name) {
    return name.size() > 4 && files::EqualsNoCase(name.substr(name.size() - 4), ".exe");
}

// The forms of NAME to try in one place: as given, then without ".exe".
std::vector<std::string> Forms(std::string_view name) {
    std::vector<std::string> forms{std::string(name)};
    if (EndsWithExe(name))
        forms.emplace_back(name.substr(0, name.size() - 4));
    return forms;
}

// Windows-form text of a native folder joined with NAME; platform/files reads a leading '/' as the
// native root, so native folders pass through.
std::string Joined(const fs::path& folder, std::string_view name) {
    std::string text = folder.string();
    if (!text.empty() && text.back() != '/')
        text += '/';
    text += name;
    return text;
}

// Tries one Windows-form path. True when an executable file was found (into FOUND); a file found
// that may not be run is remembered in SAW_DENIED.
bool TryPath(const std::string& windows_path, FoundProgram& found, bool& saw_denied) {
    const auto native = files::Resolve(windows_path, files::EntryKind::File);
    if (!native)
        return false;
    if (::access(native->c_str(), X_OK) != 0) {
        saw_denied = true;
        return false;
    }
    found.path = *native;
    found.error = 0;
    return true;
}

std::vector<fs::path> PathFolders(const ProgramSearch& search) {
    std::string text;
    if (search.path_folders) {
        text = *search.path_folders;
    } else if (const char* env = std::getenv("PATH")) {
        text = env;
    } else {
        text = "/usr/local/bin:/usr/bin:/bin";
    }
    std::vector<fs::path> folders;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find(':', start);
        const std::string part =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty())
            folders.emplace_back(part); // an empty entry would mean the current folder
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return folders;
}

} // namespace

namespace detail {

fs::path CurrentFolder() {
    std::error_code ec;
    fs::path current = fs::current_path(ec);
    return ec ? fs::path() : current;
}

} // namespace detail

std::string_view FolderOf(std::string_view windows_path) {
    const std::size_t last = windows_path.find_last_of("\\/");
    return last == std::string_view::npos ? std::string_view() : windows_path.substr(0, last);
}

FoundProgram FindProgram(std::string_view program, const ProgramSearch& search) {
    FoundProgram found;
    found.error = ENOENT;
    if (program.empty())
        return found;
    bool saw_denied = false;
    const fs::path run_folder = search.run_folder.empty() ? detail::CurrentFolder() : search.run_folder;

    if (HasSeparator(program)) {
        for (const auto& form : Forms(program)) {
            const std::string path = IsRooted(form) ? form : Joined(run_folder, form);
            if (TryPath(path, found, saw_denied))
                return found;
        }
    } else {
        std::vector<fs::path> places;
        places.push_back(search.program_folder.empty() ? sys::ProgramFolder() : search.program_folder);
        places.push_back(run_folder);
        for (auto& folder : PathFolders(search))
            places.push_back(std::move(folder));
        for (const auto& place : places) {
            if (place.empty())
                continue;
            for (const auto& form : Forms(program)) {
                if (TryPath(Joined(place, form), found, saw_denied))
                    return found;
            }
        }
    }
    found.error = saw_denied ? EACCES : ENOENT;
    return found;
}

} // namespace nivora::process
