// platform/process handle: a started program, owned.
//
// A Process owns the child's pid, its pidfd where the kernel gives one, and the parent's ends of its
// pipes. It is move-only. The child runs in its own process group (its id is the child's pid), so
// Terminate reaches whatever the program started in turn. Group signals are only sent while the child
// is not yet reaped: its pid, and so its group id, cannot have been given to another process.
// Waiting uses the pidfd with poll(); without one (old kernels, or ForceWaitPolling in tests) it polls
// waitid() every 10 ms. Every child is reaped: by Wait/Running/Terminate once it ended, and, when the
// handle goes while the child still runs, by a background waiter that reaps it when it ends, so no
// zombie is left either way. Destroying the handle never ends the child (a command that is not
// waited for keeps running, as on Windows).
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/process/child.h"

namespace nivora::process {

class Process final : public Child {
  public:
    Process();
    ~Process() override;
    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Takes ownership of the child PID (a child of this process, not yet reaped), of PIDFD (-1 for
    // none) and of the parent's ends of its pipes (-1 for none). Output is read from OUTPUT_FD at once,
    // keeping at most CAPTURE_LIMIT bytes.
    static Process Adopt(int pid, int pidfd, int input_fd, int output_fd,
                         std::size_t capture_limit = kDefaultCaptureLimit);

    static constexpr std::size_t kDefaultCaptureLimit = 1 << 20;

    // True when the handle holds a child (ended or not).
    bool valid() const { return state_ != nullptr; }

    // Child. On an empty handle: Id -1, Running false, Wait and Terminate give code -1.
    int Id() const override;
    bool Running() override;
    std::optional<ExitStatus> Wait(std::optional<std::chrono::milliseconds> limit) override;
    std::optional<ExitStatus> Terminate(std::chrono::milliseconds grace) override;
    bool WriteInput(std::string_view bytes) override;
    void CloseInput() override;
    CapturedOutput Output(std::optional<std::chrono::milliseconds> limit) override;

    // Sends SIG to the child's process group (to the child alone when it has no group of its own);
    // false once the child was reaped or when kill() fails.
    bool SignalGroup(int sig);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace nivora::process
