// platform/process children: what the front end can do with a program it started.
//
// Stands in for the process record of a started program (its process handle and what
// WaitForSingleObject, TerminateProcess and the pipes of a piped run do with it). The real child is
// Process (process.h); RecordingLauncher's children (recording_launcher.h) are scripted by tests.
// Every operation may be called from any thread, also while another thread waits on the same child.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace nivora::process {

// How a child ended.
struct ExitStatus {
    bool signaled = false; // ended by a signal (SIGNAL), else by exit (CODE)
    int code = 0;          // exit code; -1 when the end could not be read (reaped elsewhere)
    int signal = 0;
    bool operator==(const ExitStatus&) const = default;
};

// The standard output of a child started with pipes.
struct CapturedOutput {
    std::string text;       // every byte read, up to the capture limit
    bool complete = false;  // the child (and all that shared the pipe) closed it: TEXT is whole
    bool truncated = false; // more than the limit came; the rest was read and dropped
};

class Child {
  public:
    virtual ~Child() = default;

    // The process id (for trace lines); -1 for none.
    virtual int Id() const = 0;
    // True until the child has ended.
    virtual bool Running() = 0;
    // Waits up to LIMIT (nullopt: without limit) for the child to end; nullopt when time ran out.
    virtual std::optional<ExitStatus> Wait(std::optional<std::chrono::milliseconds> limit) = 0;
    // Ends the child and every process of its process group: SIGTERM, then SIGKILL to what is left once
    // GRACE has passed, then waits for the end. nullopt only when even SIGKILL did not end it within a
    // few seconds (a process stuck in the kernel).
    virtual std::optional<ExitStatus> Terminate(std::chrono::milliseconds grace) = 0;

    // Piped children only (false / nothing otherwise). Writes all of BYTES to the child's standard
    // input; false when the child closed it.
    virtual bool WriteInput(std::string_view bytes) = 0;
    // Closes the child's standard input (it reads end-of-file). Close it once the input is written
    // (or at once when there is none): a child that reads its input would otherwise wait for ever.
    virtual void CloseInput() = 0;
    // The standard output read so far, once it is complete or LIMIT (nullopt: no limit) has passed.
    // The output is read all the time in the background, so a child never blocks on a full pipe
    // whatever the caller does meanwhile.
    virtual CapturedOutput Output(std::optional<std::chrono::milliseconds> limit) = 0;
};

} // namespace nivora::process
