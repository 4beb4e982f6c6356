// platform/process internals: reaping children whose handle went before they ended.
#pragma once

#include <sys/types.h>

namespace nivora::process::detail {

// Waits for PID in the background and reaps it when it ends, then closes PIDFD (when not -1).
void ReapLater(pid_t pid, int pidfd);

} // namespace nivora::process::detail
