// platform/process start: a program started from an argument vector, without a shell.
//
// Stands in for CreateProcess. The program (ARGS[0], Windows form) is found as program_search.h says
// and started with posix_spawn:
//   - the arguments go to it exactly as given (ARGS[0] too, as written); there is no shell, so no text
//     in them is ever read as a command, a redirection or a variable;
//   - the child runs in the folder chosen by WORK_FOLDER; the folder is set for the child alone, the
//     front end's own current folder never changes;
//   - the child gets its own process group (so Terminate reaches what it starts), an empty signal
//     mask and the default action for the signals a front end may ignore (SIGPIPE, SIGINT...);
//   - no descriptor of the front end is passed on but standard input, output and error (handles are
//     not inherited), or, with PIPES, the child's ends of an input pipe and an output pipe as its
//     standard input and output (standard error stays the front end's);
//   - with OUTPUT_FILE (and no PIPES), the child's standard output is written to that file, created
//     or emptied first (mode 0644 before the umask); the caller's own output is untouched;
//   - HIDDEN keeps the setting of the Windows show state ("start hidden"). A Linux program opens its
//     own windows, so nothing is done with it; it is kept for logs and for fakes to record.
// A failure gives the errno value and the system's text for it, the text the front end shows after
// "Run Error:".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/process/process.h"

namespace nivora::process {

enum class WorkFolder {
    Inherit, // the front end's current folder
    Program, // the folder the program file was found in
    Given,   // FOLDER
};

struct StartRequest {
    std::vector<std::string> args{}; // ARGS[0] names the program
    WorkFolder work_folder = WorkFolder::Inherit;
    std::string folder{}; // Windows-form or native folder, for WorkFolder::Given; must exist
    bool hidden = false;
    bool pipes = false;
    std::size_t capture_limit = Process::kDefaultCaptureLimit; // bytes of output kept, with PIPES
    std::filesystem::path output_file{}; // native path; empty: standard output is inherited
    std::filesystem::path program_folder{}; // the front end's folder for the search; empty: its own
    bool operator==(const StartRequest&) const = default;
};

struct StartResult {
    Process process;               // empty on failure
    int error = 0;                 // errno value on failure
    std::string error_text;        // the system's text for ERROR ("No such file or directory")
    std::filesystem::path program; // the file found (native), empty when none was
    std::filesystem::path folder;  // the folder the child runs in (native)
    bool ok() const { return error == 0; }
};

StartResult Start(const StartRequest& request);

// The system's text for the errno value ERROR (strerror), as the front end shows it.
std::string ErrorText(int error);

} // namespace nivora::process
