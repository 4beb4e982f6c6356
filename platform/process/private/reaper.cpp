// platform/process internals: one detached waiter thread per orphaned handle. These are few (the
// commands that are not waited for), and a blocking waitpid() costs nothing while it waits.
#include "platform/process/private/reaper.h"

#include <unistd.h>

#include <thread>

#include "platform/process/private/child_wait.h"

namespace nivora::process::detail {

void ReapLater(pid_t pid, int pidfd) {
    std::thread([pid, pidfd] {
        ReapBlocking(pid);
        if (pidfd >= 0)
            ::close(pidfd);
    }).detach();
}

} // namespace nivora::process::detail
