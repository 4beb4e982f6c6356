// platform/process internals: pidfd and waitid.
#include "platform/process/private/child_wait.h"

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/process/testing.h"

namespace nivora::process::detail {
namespace {

// Tells whether a child has ended and collects its exit status. PidFdEnded and HasEnded only look
// and leave the child unreaped, so its pid cannot be reused yet; ReapIfEnded and ReapBlocking take
// the status, which the kernel gives out once. Setting this flag makes OpenPidFd return -1, which
// sends callers to the HasEnded polling path. It is atomic because threads may read it while it is
// changed.
std::atomic<bool> g_force_polling{false};

ExitStatus FromWaitStatus(int status) {
    ExitStatus result;
    if (WIFSIGNALED(status)) {
        result.signaled = true;
        result.signal = WTERMSIG(status);
    } else if (WIFEXITED(status)) {
        result.code = WEXITSTATUS(status);
    }
    return result;
}

ExitStatus Lost() {
    ExitStatus result;
    result.code = -1;
    return result;
}

} // namespace

Deadline DeadlineAfter(std::optional<std::chrono::milliseconds> limit) {
    if (!limit)
        return std::nullopt;
    // The limit becomes a fixed point on the steady clock, so repeated waits do not extend it and
    // changes of the system time do not matter.
    return std::chrono::steady_clock::now() + *limit;
}

void SetForcePolling(bool on) {
    g_force_polling = on;
}
bool ForcePolling() {
    return g_force_polling;
}

int OpenPidFd(pid_t pid) {
    if (ForcePolling())
        return -1;
    const long fd = ::syscall(SYS_pidfd_open, pid, 0);
    return fd < 0 ? -1 : static_cast<int>(fd);
}

bool PidFdEnded(int pidfd, const Deadline& deadline) {
    while (true) {
        int timeout_ms = -1;
        if (deadline) {
            // Recomputed on each turn, so a wait interrupted by a signal goes on with the time
            // that is left. Rounding up makes 0.4 ms a 1 ms wait rather than a busy loop of zero
            // timeouts.
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
            timeout_ms = left.count() <= 0 ? 0 : static_cast<int>(std::min<long long>(left.count(), 1 << 30));
        }
        pollfd entry{pidfd, POLLIN, 0};
        const int ready = ::poll(&entry, 1, timeout_ms);
        if (ready > 0)
            return true;
        if (ready == 0)
            return false;
        if (errno != EINTR)
            return false;
    }
}

bool HasEnded(pid_t pid) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
        return errno == ECHILD; // reaped elsewhere: it is gone
    }
    // With WNOHANG, waitid also succeeds while the child runs; si_pid then stays 0 from the
    // cleared struct.
    return info.si_pid != 0;
}

std::optional<ExitStatus> ReapIfEnded(pid_t pid) {
    int status = 0;
    while (true) {
        const pid_t got = ::waitpid(pid, &status, WNOHANG);
        if (got == pid)
            return FromWaitStatus(status);
        // Zero means that the child exists but has not ended.
        if (got == 0)
            return std::nullopt;
        if (errno == EINTR)
            continue;
        return Lost();
    }
}

ExitStatus ReapBlocking(pid_t pid) {
    int status = 0;
    while (true) {
        const pid_t got = ::waitpid(pid, &status, 0);
        if (got == pid)
            return FromWaitStatus(status);
        if (errno == EINTR)
            continue;
        return Lost();
    }
}

} // namespace nivora::process::detail

namespace nivora::process::testing {

void ForceWaitPolling(bool on) {
    detail::SetForcePolling(on);
}

} // namespace nivora::process::testing
