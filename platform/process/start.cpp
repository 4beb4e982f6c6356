// platform/process start: program search, folder, pipes and posix_spawn.
#include "platform/process/start.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "platform/files/files.h"
#include "platform/process/private/child_wait.h"
#include "platform/process/private/current_folder.h"
#include "platform/process/program_search.h"

extern char** environ;

namespace nivora::process {
namespace {

namespace fs = std::filesystem;

// Signals whose "ignore" setting would otherwise pass through exec into the child.
constexpr std::array kDefaultSignals{SIGPIPE, SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGCHLD,
                                     SIGALRM, SIGUSR1, SIGUSR2, SIGTSTP, SIGTTIN, SIGTTOU};

StartResult Failure(int error) {
    StartResult result;
    result.error = error;
    result.error_text = ErrorText(error);
    return result;
}

class Fd {
  public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

  private:
    int fd_ = -1;
};

bool MakePipe(Fd& read_end, Fd& write_end) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    read_end.reset(fds[0]);
    write_end.reset(fds[1]);
    return true;
}

// posix_spawn's attribute and file-action objects, destroyed on every path.
struct SpawnSetup {
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    SpawnSetup() {
        posix_spawnattr_init(&attr);
        posix_spawn_file_actions_init(&actions);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

} // namespace

std::string ErrorText(int error) {
    std::array<char, 256> buffer{};
    // The GNU strerror_r returns the text, which may or may not be in BUFFER.
    const char* text = ::strerror_r(error, buffer.data(), buffer.size());
    return text != nullptr ? std::string(text) : std::string("Unknown error ") + std::to_string(error);
}

StartResult Start(const StartRequest& request) {
    if (request.args.empty() || request.args[0].empty())
        return Failure(ENOENT);
    for (const auto& arg : request.args) {
        if (arg.find('\0') != std::string::npos)
            return Failure(EINVAL);
    }

    fs::path run_folder;
    if (request.work_folder == WorkFolder::Given) {
        const auto folder = files::Resolve(request.folder, files::EntryKind::Folder);
        if (!folder)
            return Failure(ENOENT);
        run_folder = *folder; // an existing folder, and absolute: Resolve walks from a root
    } else {
        run_folder = detail::CurrentFolder();
    }

    ProgramSearch search;
    search.program_folder = request.program_folder;
    search.run_folder = run_folder;
    const FoundProgram found = FindProgram(request.args[0], search);
    if (!found.ok())
        return Failure(found.error);
    if (request.work_folder == WorkFolder::Program)
        run_folder = found.path.parent_path();

    Fd child_in, parent_in, parent_out, child_out;
    if (request.pipes && (!MakePipe(child_in, parent_in) || !MakePipe(parent_out, child_out))) {
        return Failure(errno);
    }

    SpawnSetup setup;
    short flags = POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    posix_spawnattr_setflags(&setup.attr, flags);
    posix_spawnattr_setpgroup(&setup.attr, 0);
    sigset_t mask;
    sigemptyset(&mask);
    posix_spawnattr_setsigmask(&setup.attr, &mask);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int sig : kDefaultSignals)
        sigaddset(&defaults, sig);
    posix_spawnattr_setsigdefault(&setup.attr, &defaults);

    if (!run_folder.empty())
        posix_spawn_file_actions_addchdir_np(&setup.actions, run_folder.c_str());
    if (request.pipes) {
        posix_spawn_file_actions_adddup2(&setup.actions, child_in.get(), STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&setup.actions, child_out.get(), STDOUT_FILENO);
    } else if (!request.output_file.empty()) {
        posix_spawn_file_actions_addopen(&setup.actions, STDOUT_FILENO, request.output_file.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);

    std::vector<char*> argv;
    argv.reserve(request.args.size() + 1);
    for (const auto& arg : request.args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int spawned =
        ::posix_spawn(&pid, found.path.c_str(), &setup.actions, &setup.attr, argv.data(), environ);
    if (spawned != 0)
        return Failure(spawned);
    child_in.reset();
    child_out.reset();

    StartResult result;
    result.program = found.path;
    result.folder = run_folder;
    result.process = Process::Adopt(pid, detail::OpenPidFd(pid), parent_in.release(), parent_out.release(),
                                    request.capture_limit);
    return result;
}

} // namespace nivora::process
