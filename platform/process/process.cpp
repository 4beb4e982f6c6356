// platform/process handle: waiting, group signals, reaping and the pipes of one child.
#include "platform/process/process.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <thread>

#include "platform/process/private/child_wait.h"
#include "platform/process/private/output_reader.h"
#include "platform/process/private/reaper.h"

namespace nivora::process {

using detail::Deadline;

namespace {

constexpr std::chrono::milliseconds kPollStep{10};
constexpr std::chrono::milliseconds kAfterKill{5000};

ExitStatus Unknown() {
    ExitStatus status;
    status.code = -1;
    return status;
}

// Writes all of BYTES to FD with SIGPIPE held back in this thread, so a child that closed its end
// gives EPIPE instead of ending the front end.
bool WriteAllNoSigpipe(int fd, std::string_view bytes) {
    sigset_t pipe_only;
    sigset_t old_mask;
    sigemptyset(&pipe_only);
    sigaddset(&pipe_only, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_only, &old_mask);
    bool ok = true;
    bool broke = false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            broke = errno == EPIPE;
            ok = false;
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (broke) {
        // Take the pending SIGPIPE away unless one was pending before we started.
        sigset_t pending;
        sigpending(&pending);
        if (sigismember(&old_mask, SIGPIPE) == 0 && sigismember(&pending, SIGPIPE) == 1) {
            const timespec zero{0, 0};
            sigtimedwait(&pipe_only, nullptr, &zero);
        }
    }
    pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
    return ok;
}

} // namespace

struct Process::State {
    pid_t pid = -1;
    int pidfd = -1;
    std::mutex mutex;                 // guards status, the waitid() polling and the group signals
    std::optional<ExitStatus> status; // set once reaped
    std::mutex input_mutex;
    int input_fd = -1;
    std::unique_ptr<detail::OutputReader> reader;

    // Waits until the child has ended, without reaping it, or DEADLINE; true when it ended.
    bool WaitEnded(const Deadline& deadline) {
        if (pidfd >= 0) {
            return detail::PidFdEnded(pidfd, deadline);
        }
        while (true) {
            {
                std::lock_guard lock(mutex);
                if (status || detail::HasEnded(pid))
                    return true;
            }
            if (deadline && std::chrono::steady_clock::now() >= *deadline)
                return false;
            std::this_thread::sleep_for(kPollStep);
        }
    }

    std::optional<ExitStatus> ReapLocked() {
        if (!status)
            status = detail::ReapIfEnded(pid);
        return status;
    }

    bool SignalLocked(int sig) {
        if (status)
            return false;
        if (::kill(-pid, sig) == 0)
            return true;
        return ::kill(pid, sig) == 0; // adopted without a group of its own
    }
};

Process::Process() = default;
Process::Process(Process&& other) noexcept = default;

Process& Process::operator=(Process&& other) noexcept {
    if (this != &other) {
        Process gone(std::move(*this));
        state_ = std::move(other.state_);
    }
    return *this;
}

Process::~Process() {
    if (!state_)
        return;
    CloseInput();
    state_->reader.reset();
    std::unique_lock lock(state_->mutex);
    if (!state_->ReapLocked()) {
        detail::ReapLater(state_->pid, state_->pidfd);
        state_->pidfd = -1;
    }
    lock.unlock();
    if (state_->pidfd >= 0)
        ::close(state_->pidfd);
}

Process Process::Adopt(int pid, int pidfd, int input_fd, int output_fd, std::size_t capture_limit) {
    Process process;
    process.state_ = std::make_unique<State>();
    process.state_->pid = pid;
    process.state_->pidfd = pidfd;
    process.state_->input_fd = input_fd;
    if (output_fd >= 0)
        process.state_->reader = std::make_unique<detail::OutputReader>(output_fd, capture_limit);
    return process;
}

int Process::Id() const {
    return state_ ? state_->pid : -1;
}

bool Process::Running() {
    return state_ && !Wait(std::chrono::milliseconds(0)).has_value();
}

std::optional<ExitStatus> Process::Wait(std::optional<std::chrono::milliseconds> limit) {
    if (!state_)
        return Unknown();
    {
        std::lock_guard lock(state_->mutex);
        if (state_->status)
            return state_->status;
    }
    if (!state_->WaitEnded(detail::DeadlineAfter(limit)))
        return std::nullopt;
    std::lock_guard lock(state_->mutex);
    return state_->ReapLocked();
}

std::optional<ExitStatus> Process::Terminate(std::chrono::milliseconds grace) {
    if (!state_)
        return Unknown();
    {
        std::lock_guard lock(state_->mutex);
        if (state_->status)
            return state_->status;
        state_->SignalLocked(SIGTERM);
    }
    state_->WaitEnded(detail::DeadlineAfter(grace));
    {
        // The child is not reaped yet, so its pid still names its group: whatever of the group is
        // left (the child itself when it ignored SIGTERM, or what it started) ends now.
        std::lock_guard lock(state_->mutex);
        state_->SignalLocked(SIGKILL);
    }
    if (!state_->WaitEnded(detail::DeadlineAfter(kAfterKill)))
        return std::nullopt;
    std::lock_guard lock(state_->mutex);
    return state_->ReapLocked();
}

bool Process::SignalGroup(int sig) {
    if (!state_)
        return false;
    std::lock_guard lock(state_->mutex);
    return state_->SignalLocked(sig);
}

bool Process::WriteInput(std::string_view bytes) {
    if (!state_)
        return false;
    std::lock_guard lock(state_->input_mutex);
    if (state_->input_fd < 0)
        return false;
    return WriteAllNoSigpipe(state_->input_fd, bytes);
}

void Process::CloseInput() {
    if (!state_)
        return;
    std::lock_guard lock(state_->input_mutex);
    if (state_->input_fd >= 0)
        ::close(state_->input_fd);
    state_->input_fd = -1;
}

CapturedOutput Process::Output(std::optional<std::chrono::milliseconds> limit) {
    if (!state_ || !state_->reader)
        return {};
    return state_->reader->Take(detail::DeadlineAfter(limit));
}

} // namespace nivora::process
