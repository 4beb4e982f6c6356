// Producing MAME's XML game list: MAME is started from an argument list (its path, "-listxml"), no
// shell, in its own folder, with its standard output going to a file beside the listing's final
// name ("NivoraMame.Xml.part"). Only when it ends with exit code 0 is that file renamed into place,
// so half a listing never takes the place of the last good one. The job is polled (by a window timer),
// has a time limit and can be cancelled; a cancelled, failed or timed-out run leaves the old listing.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/process/process.h"

namespace nivora::studio::hardware {

class XmlListingJob {
  public:
    enum class State { Idle, Running, Succeeded, Failed, TimedOut, Cancelled };
    using Now = std::function<std::uint64_t()>; // milliseconds of a steady clock

    explicit XmlListingJob(Now now = {});
    ~XmlListingJob();
    XmlListingJob(const XmlListingJob&) = delete;
    XmlListingJob& operator=(const XmlListingJob&) = delete;

    // Starts MAME_EXE -listxml writing to LISTING_PATH's ".part" file. False with error() set when the
    // folder of the listing cannot be made or the program cannot be started.
    bool Start(std::string_view mame_exe, std::string_view listing_path,
               std::chrono::milliseconds limit = std::chrono::minutes(10));
    // Looks at the process once, without waiting; the state afterwards.
    State Poll();
    // Ends the process and its group and drops the partial file.
    void Cancel();

    State state() const { return state_; }
    const std::string& error() const { return error_; }

  private:
    void Finish(State state, std::string error);

    Now now_;
    process::Process process_;
    std::string listing_native_;
    std::string part_native_;
    std::uint64_t deadline_ = 0;
    State state_ = State::Idle;
    std::string error_;
};

} // namespace nivora::studio::hardware
