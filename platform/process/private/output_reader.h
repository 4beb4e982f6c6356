// platform/process internals: the background reader of a piped child's standard output.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/process/child.h"
#include "platform/process/private/child_wait.h"

namespace nivora::process::detail {

class OutputReader {
  public:
    // Takes ownership of FD and reads it until end-of-file, keeping at most LIMIT bytes.
    OutputReader(int fd, std::size_t limit);
    // Stops reading (what was not read is lost) and closes the descriptor.
    ~OutputReader();
    OutputReader(const OutputReader&) = delete;
    OutputReader& operator=(const OutputReader&) = delete;

    // What was read, once complete or at DEADLINE.
    CapturedOutput Take(const Deadline& deadline);

  private:
    void Run();

    int fd_;
    int stop_fd_;
    std::size_t limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    CapturedOutput output_;
    std::thread thread_;
};

} // namespace nivora::process::detail
