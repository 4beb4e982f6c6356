// platform/process program search: where a command's program is found.
//
// The first word of a command names its program in the Windows form ("MAME.exe", "C:\MAME\MAME.exe",
// "tools\GP49Mode.exe"). It is found as Windows finds it, each path component matched through
// platform/files (exact first, then without regard to case; drive letters mapped):
//   - a name without a folder separator is looked for in the program folder (the front end's own),
//     then in the folder the command runs in, then in each folder of PATH;
//   - a name with a separator is that one path: a drive or root path as it is, a relative path taken
//     from the folder the command runs in;
//   - a name ending in ".exe" (any case) is tried as given, then without the suffix, in each place
//     before the next ("mame.exe" finds "mame");
//   - only an executable regular file counts. When nothing is found the error is ENOENT, or EACCES when
//     a file of that name was found but may not be run (as execvp reports it).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nivora::process {

struct ProgramSearch {
    std::filesystem::path program_folder;    // empty: the folder of the running program (/proc/self/exe)
    std::filesystem::path run_folder;        // native; empty: the process's current folder
    std::optional<std::string> path_folders; // PATH's text; nullopt: the environment's PATH
};

struct FoundProgram {
    std::filesystem::path path; // native, empty when not found
    int error = 0;              // errno value when not found
    bool ok() const { return error == 0; }
};

FoundProgram FindProgram(std::string_view program, const ProgramSearch& search);

// The folder part of a Windows-form path: the text up to, not including, its last '\' or '/'
// ("C:\MAME\MAME.exe" -> "C:\MAME"); "" when there is none.
std::string_view FolderOf(std::string_view windows_path);

} // namespace nivora::process
