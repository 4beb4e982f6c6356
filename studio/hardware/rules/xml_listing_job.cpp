/*
 * Runs MAME with -listxml in the background and puts its output in place as the game list. Start
 * launches the process and returns; the caller then has to call Poll repeatedly, since only Poll
 * notices the exit or the deadline. Output goes to a ".part" file that is renamed after exit code
 * 0, so a failed run leaves an earlier list as it was. Every ending goes through Finish.
 */
#include "studio/hardware/rules/xml_listing_job.h"

#include <filesystem>
#include <system_error>

#include "platform/files/files.h"
#include "platform/process/start.h"

namespace nivora::studio::hardware {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::uint64_t SteadyMs() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

} // namespace

// An empty clock function selects the steady clock; another one can stand in to control the
// deadline.
XmlListingJob::XmlListingJob(Now now) : now_(now ? std::move(now) : Now(&SteadyMs)) {}

XmlListingJob::~XmlListingJob() {
    if (state_ == State::Running) Cancel();
}

bool XmlListingJob::Start(std::string_view mame_exe, std::string_view listing_path, std::chrono::milliseconds limit) {
    if (state_ == State::Running) Cancel();
    error_.clear();
    const fs::path listing = files::ToNative(listing_path);
    std::error_code ec;
    // The error code is not looked at; the folder test below decides.
    fs::create_directories(listing.parent_path(), ec);
    if (!fs::is_directory(listing.parent_path())) {
        Finish(State::Failed, "Cannot make the folder \"" + listing.parent_path().string() + "\".");
        return false;
    }
    listing_native_ = listing.string();
    // Kept beside the final file, so the rename stays within one folder.
    part_native_ = listing_native_ + ".part";
    process::StartRequest request;
    request.args = {std::string(mame_exe), "-listxml"};
    request.work_folder = process::WorkFolder::Program;
    request.hidden = true;
    request.output_file = part_native_;
    process::StartResult started = process::Start(request);
    if (!started.ok()) {
        fs::remove(part_native_, ec);
        Finish(State::Failed, "Cannot start \"" + std::string(mame_exe) + "\": " + started.error_text);
        return false;
    }
    process_ = std::move(started.process);
    // With the clock at 5000 and a limit of 60000 ms, the run times out at the first Poll from
    // 65000 on that finds it still running.
    deadline_ = now_() + static_cast<std::uint64_t>(limit.count());
    state_ = State::Running;
    return true;
}

XmlListingJob::State XmlListingJob::Poll() {
    if (state_ != State::Running) return state_;
    // Does not block. The exit is looked at before the deadline, so a run that has ended counts by
    // its exit code even when polled late.
    const auto status = process_.Wait(0ms);
    if (!status) {
        if (now_() >= deadline_) {
            process_.Terminate(2000ms);
            std::error_code ec;
            fs::remove(part_native_, ec);
            Finish(State::TimedOut, "MAME did not finish its game list in time; it was stopped.");
        }
        return state_;
    }
    std::error_code ec;
    if (status->signaled || status->code != 0) {
        fs::remove(part_native_, ec);
        Finish(State::Failed, status->signaled ? "MAME was ended by signal " + std::to_string(status->signal) + "."
                                               : "MAME ended with exit code " + std::to_string(status->code) + ".");
        return state_;
    }
    fs::rename(part_native_, listing_native_, ec);
    if (ec) {
        fs::remove(part_native_, ec);
        Finish(State::Failed, "Cannot put the game list in place as \"" + listing_native_ + "\".");
        return state_;
    }
    files::ClearListingCache();
    Finish(State::Succeeded, {});
    return state_;
}

// Does nothing unless a run is active, so a finished result is not overwritten by Cancelled.
void XmlListingJob::Cancel() {
    if (state_ != State::Running) return;
    process_.Terminate(2000ms);
    std::error_code ec;
    fs::remove(part_native_, ec);
    Finish(State::Cancelled, {});
}

void XmlListingJob::Finish(State state, std::string error) {
    state_ = state;
    error_ = std::move(error);
    // Replaces the process object with an empty one, so callers must terminate a running process
    // before they come here.
    process_ = process::Process();
}

} // namespace nivora::studio::hardware
