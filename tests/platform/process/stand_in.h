// A stand-in program for the process tests: a small shell script that records how it was started.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace nivora::process::testing {

struct StandInOptions {
    int output_lines = 0;     // lines of ExpectedOutput(lines) printed to standard output
    bool echo_input = false;  // copies standard input to standard output (after the lines)
    int sleep_seconds = 0;    // then waits this long in a child process of its own (same group)
    bool ignore_term = false; // trap '' TERM: only SIGKILL ends it (and its sleeping child)
    int exit_code = 0;
};

// Writes an executable script at PATH that records its arguments (RECORD/args, NUL-separated), its
// working folder (RECORD/cwd) and the pid of its sleeping child (RECORD/sleep.pid), then acts as
// OPTIONS say.
void WriteStandIn(const std::filesystem::path& path, const std::filesystem::path& record,
                  const StandInOptions& options);

// The text the stand-in prints for LINES lines (37 bytes each).
std::string ExpectedOutput(int lines);

// The arguments the stand-in recorded; nullopt when it did not record them (yet).
std::optional<std::vector<std::string>> RecordedArgs(const std::filesystem::path& record);
// The working folder it recorded (without the line end).
std::string RecordedFolder(const std::filesystem::path& record);

// Waits up to TIMEOUT_MS for FILE to exist with a full line in it; its text without the line end.
std::optional<std::string> WaitForLine(const std::filesystem::path& file, int timeout_ms = 10000);

// True when process PID no longer runs (gone, or a zombie waiting for its parent).
bool ProcessGone(pid_t pid);
// Polls ProcessGone for up to TIMEOUT_MS.
bool WaitProcessGone(pid_t pid, int timeout_ms = 10000);

// True when this process has no child left at all, ended or not (nothing to reap); peeks without
// reaping. Polls for up to TIMEOUT_MS.
bool NoChildrenLeft(int timeout_ms = 0);

} // namespace nivora::process::testing
