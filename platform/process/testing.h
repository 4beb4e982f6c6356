// platform/process test hooks: only tests include this header.
#pragma once

namespace nivora::process::testing {

// Makes later starts wait by polling waitid() instead of using a pidfd (true), or go back to
// pidfds where the kernel has them (false).
void ForceWaitPolling(bool on);

} // namespace nivora::process::testing
