// platform/process internals: reads a pipe to its end with poll(), stoppable through an eventfd.
#include "platform/process/private/output_reader.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>

namespace nivora::process::detail {

// Collects a pipe's output on a thread of its own, so the writer is not held up by a slow caller.
// Run appends under the mutex and sets the complete flag at the end; Take waits for that flag or
// its deadline and returns a copy. The destructor wakes the thread through the eventfd and joins
// it before closing the descriptors that it polls.
OutputReader::OutputReader(int fd, std::size_t limit)
    : fd_(fd), stop_fd_(::eventfd(0, EFD_CLOEXEC)), limit_(limit) {
    thread_ = std::thread([this] { Run(); });
}

OutputReader::~OutputReader() {
    if (stop_fd_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(stop_fd_, &one, sizeof one);
    }
    if (thread_.joinable())
        thread_.join();
    if (stop_fd_ >= 0)
        ::close(stop_fd_);
    if (fd_ >= 0)
        ::close(fd_);
}

void OutputReader::Run() {
    std::array<char, 16384> buffer{};
    while (true) {
        std::array<pollfd, 2> entries{pollfd{fd_, POLLIN, 0}, pollfd{stop_fd_, POLLIN, 0}};
        // Without an eventfd only the pipe is polled.
        const nfds_t count = stop_fd_ >= 0 ? 2 : 1;
        const int ready = ::poll(entries.data(), count, -1);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // Stop is looked at before the pipe, so a child that keeps writing cannot delay the
        // destructor.
        if (count == 2 && (entries[1].revents & POLLIN) != 0)
            return; // stopped: not complete
        if (entries[0].revents == 0)
            continue;
        const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            break; // end of file, or an error that ends the capture as it is
        std::lock_guard lock(mutex_);
        const std::size_t size = static_cast<std::size_t>(got);
        // Room never goes below zero. With a limit of 100 and 90 bytes held, a read of 30 keeps 10
        // and marks the text truncated; later reads still drain the pipe.
        const std::size_t room = limit_ - std::min(limit_, output_.text.size());
        output_.text.append(buffer.data(), std::min(room, size));
        if (size > room)
            output_.truncated = true;
    }
    std::lock_guard lock(mutex_);
    // Set under the mutex, so a Take between its check and its sleep cannot miss the wake-up.
    output_.complete = true;
    changed_.notify_all();
}

CapturedOutput OutputReader::Take(const Deadline& deadline) {
    std::unique_lock lock(mutex_);
    if (deadline) {
        changed_.wait_until(lock, *deadline, [this] { return output_.complete; });
    } else {
        changed_.wait(lock, [this] { return output_.complete; });
    }
    return output_;
}

} // namespace nivora::process::detail
