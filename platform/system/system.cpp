// platform/system: the tick count, the trace sink and the program folder.
#include "platform/system/system.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/system/private/output.h"
#include "platform/system/testing.h"

namespace nivora::sys {

void detail::WriteFully(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t put = ::write(fd, text.data(), text.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(put));
    }
}

namespace {

// ---- ticks --------------------------------------------------------------------------------------

struct TickState {
    std::atomic<bool> replaced{false};  // lets TickCount skip the lock while the real clock runs
    std::mutex mutex;
    std::function<std::uint32_t()> source;
};

TickState& Ticks() {
    static TickState state;
    return state;
}

std::uint32_t MonotonicTicks() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const std::uint64_t ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                             static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000u;
    return static_cast<std::uint32_t>(ms);  // wraps at 2^32 as the 32-bit count does
}

// ---- trace --------------------------------------------------------------------------------------

struct TraceState {
    std::mutex mutex;
    bool configured = false;  // NIVORA_TRACE read or SetTraceTarget called
    int fd = -1;              // where trace text goes; -1 silent
    bool owns_fd = false;     // FD is a file this module opened
    std::function<void(std::string_view)> hook;
};

TraceState& TraceSink() {
    static TraceState state;
    return state;
}

// Points the sink at TARGET; the caller holds the lock.
void Configure(TraceState& state, const std::string& target) {
    if (state.owns_fd) ::close(state.fd);
    state.fd = -1;
    state.owns_fd = false;
    state.configured = true;
    if (target.empty()) return;
    if (target == "stderr") {
        state.fd = STDERR_FILENO;
        return;
    }
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        const std::string note = "nivora: cannot open trace file " + target + ": " + std::strerror(errno) + "\n";
        detail::WriteFully(STDERR_FILENO, note);
        return;
    }
    state.fd = fd;
    state.owns_fd = true;
}

}  // namespace

std::uint32_t TickCount() {
    TickState& state = Ticks();
    if (!state.replaced.load(std::memory_order_acquire)) return MonotonicTicks();
    std::function<std::uint32_t()> source;
    {
        std::lock_guard lock(state.mutex);
        source = state.source;
    }
    return source ? source() : MonotonicTicks();
}

void SetTickSource(std::function<std::uint32_t()> source) {
    TickState& state = Ticks();
    std::lock_guard lock(state.mutex);
    state.replaced.store(static_cast<bool>(source), std::memory_order_release);
    state.source = std::move(source);
}

void Trace(std::string_view text) {
    TraceState& state = TraceSink();
    std::function<void(std::string_view)> hook;
    {
        std::lock_guard lock(state.mutex);
        if (!state.hook) {
            if (!state.configured) {
                const char* target = std::getenv("NIVORA_TRACE");
                Configure(state, target != nullptr ? target : "");
            }
            // Written under the lock so that lines from several threads never interleave.
            if (state.fd >= 0) detail::WriteFully(state.fd, text);
            return;
        }
        hook = state.hook;
    }
    hook(text);  // outside the lock: a hook may trace again
}

std::string WallClockStamp() {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(since_epoch).count();
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%06lld", static_cast<long long>(micro / 1'000'000),
                  static_cast<long long>(micro % 1'000'000));
    return text;
}

void SetTraceTarget(const std::string& target) {
    TraceState& state = TraceSink();
    std::lock_guard lock(state.mutex);
    Configure(state, target);
}

void SetTraceHook(std::function<void(std::string_view)> hook) {
    TraceState& state = TraceSink();
    std::lock_guard lock(state.mutex);
    state.hook = std::move(hook);
}

namespace testing {

void ForgetTraceTarget() {
    TraceState& state = TraceSink();
    std::lock_guard lock(state.mutex);
    Configure(state, "");
    state.configured = false;
}

}  // namespace testing

std::filesystem::path ProgramFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec && program.has_parent_path()) return program.parent_path();
        return std::filesystem::current_path(ec);  // no /proc: the best remaining guess
    }();
    return folder;
}

}  // namespace nivora::sys
