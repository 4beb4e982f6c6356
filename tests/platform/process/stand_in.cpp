// The process tests' stand-in program.
#include "tests/platform/process/stand_in.h"

#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace nivora::process::testing {

namespace fs = std::filesystem;

namespace {

// Builds a shell script that plays the started program, and reads back what it left. WriteStandIn
// creates the script. When run, the script writes its arguments, its working folder and, if it
// sleeps, the sleeper's process id into the record folder, which must exist by then. RecordedArgs,
// RecordedFolder and WaitForLine fetch these from the test's side. The remaining helpers ask the
// system whether processes have ended. Since the script runs at its own pace, the waiting helpers
// poll until a deadline.
std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// A file that cannot be opened gives an empty text and no error. WaitForLine counts on this while
// the file does not exist yet.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

void WriteStandIn(const fs::path& path, const fs::path& record, const StandInOptions& options) {
    std::ostringstream script;
    script << "#!/bin/sh\n";
    // Comes first so that the signal is ignored before anything is recorded. An ignored signal
    // stays ignored in the commands a shell starts, so the sleep below is immune as well.
    if (options.ignore_term)
        script << "trap '' TERM\n";
    // Each argument ends in a zero byte, the one byte an argument cannot contain, so blanks, line
    // ends and empty arguments can be told apart.
    script << "printf '%s\\0' \"$@\" > " << Quoted(record / "args.tmp") << "\n";
    // The rename makes args appear in one step and complete. RecordedArgs takes the existence of
    // that file as the sign that it can be read.
    script << "mv " << Quoted(record / "args.tmp") << " " << Quoted(record / "args") << "\n";
    // With -P the folder is written with symbolic links resolved, so expected paths must be
    // resolved too.
    script << "pwd -P > " << Quoted(record / "cwd") << "\n";
    if (options.output_lines > 0) {
        script << "i=0\nwhile [ $i -lt " << options.output_lines << " ]; do\n"
               << "  printf 'line %04d abcdefghijklmnopqrstuvwxyz\\n' $i\n  i=$((i+1))\ndone\n";
    }
    // Copies the input until it is closed, so the script does not get past this point before that.
    if (options.echo_input)
        script << "cat\n";
    if (options.sleep_seconds > 0) {
        // Runs in the background so that $! gives its id. The script then has a child of its own,
        // whose fate a test can follow through sleep.pid while wait keeps the script alive.
        script << "sleep " << options.sleep_seconds << " &\n";
        script << "echo $! > " << Quoted(record / "sleep.pid") << "\n";
        script << "wait\n";
    }
    script << "exit " << options.exit_code << "\n";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << script.str();
    // Closing before the check brings out errors of the last buffered write. It also matters for
    // the start: Linux refuses to execute a file that is still open for writing.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

std::string ExpectedOutput(int lines) {
    std::string text;
    char line[64];
    for (int i = 0; i < lines; ++i) {
        std::snprintf(line, sizeof line, "line %04d abcdefghijklmnopqrstuvwxyz\n", i);
        text += line;
    }
    return text;
}

std::optional<std::vector<std::string>> RecordedArgs(const fs::path& record) {
    // No file yet means the script has not got that far, which is different from an empty list.
    if (!fs::exists(record / "args"))
        return std::nullopt;
    const std::string bytes = ReadAll(record / "args");
    std::vector<std::string> args;
    std::size_t start = 0;
    // For the bytes a, 0, 0, b, 0 the starts are 0, 2 and 3, which gives "a", "" and "b". The next
    // start is 5, the size, and the loop ends without an extra empty argument.
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\0', start);
        args.push_back(bytes.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return args;
}

std::string RecordedFolder(const fs::path& record) {
    std::string text = ReadAll(record / "cwd");
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

std::optional<std::string> WaitForLine(const fs::path& file, int timeout_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (true) {
        std::string text = ReadAll(file);
        // The line end proves that the line is whole: a process id caught half written has none
        // and is read again. The file is read before the clock is checked, so even a timeout of 0
        // gets one look.
        if (!text.empty() && text.back() == '\n') {
            text.pop_back();
            return text;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool ProcessGone(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    if (!stat)
        return true;
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The program name stands in parentheses and may itself contain blanks or a closing one, so
    // the last one is searched for. The state letter follows after one blank: in "12 (a) b) S" it
    // is the S.
    const std::size_t paren = text.rfind(')');
    if (paren == std::string::npos || paren + 2 >= text.size())
        return true;
    const char state = text[paren + 2];
    // A zombie has ended and only waits for its parent to collect it, so it counts as gone.
    return state == 'Z' || state == 'X';
}

bool WaitProcessGone(pid_t pid, int timeout_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!ProcessGone(pid)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

bool NoChildrenLeft(int timeout_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (true) {
        siginfo_t info{};
        // ECHILD means that no child exists, neither running nor ended and uncollected. WNOWAIT
        // leaves an ended child's status in place, so looking does not take it from the code under
        // test. A child that nobody collects therefore keeps this waiting until the deadline.
        if (::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD)
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace nivora::process::testing
