// platform/process internals: waiting for a child's end without and with reaping it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>

#include "platform/process/child.h"

namespace nivora::process::detail {

using Deadline = std::optional<std::chrono::steady_clock::time_point>;

Deadline DeadlineAfter(std::optional<std::chrono::milliseconds> limit);

// A pidfd for PID, or -1 when the kernel has none (or polling is forced).
int OpenPidFd(pid_t pid);
// True when PIDFD (a pidfd of an unreaped child) shows the child ended before DEADLINE.
bool PidFdEnded(int pidfd, const Deadline& deadline);
// True when PID has ended; the child is not reaped (waitid with WNOWAIT).
bool HasEnded(pid_t pid);
// Reaps PID when it has ended; nullopt while it runs. A child reaped elsewhere gives code -1.
std::optional<ExitStatus> ReapIfEnded(pid_t pid);
// Reaps PID, waiting as long as it takes.
ExitStatus ReapBlocking(pid_t pid);

void SetForcePolling(bool on);
bool ForcePolling();

} // namespace nivora::process::detail
