// platform/process recording launcher: a Launcher for tests of the front end.
//
// Records every request and answers it with a scripted child that never runs anything: the test
// ends it (Finish), sees whether the front end ended it (terminated), what it wrote to it, and sets
// what it prints. A request can be made to fail with an errno value, as a missing program would.
// Thread-safe: the front end may wait on a child on one thread while the test finishes it on another.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/process/launcher.h"

namespace nivora::process {

// The test's side of one scripted child.
class FakeChildControl {
  public:
    // Ends the child as if it exited with CODE.
    void Finish(int code = 0);
    bool finished() const;
    // True when the front end called Terminate.
    bool terminated() const;
    // True while the front end still holds the child.
    bool held() const;
    // Everything written to the child's standard input, and whether it was closed.
    std::string input() const;
    bool input_closed() const;
    // What Output gives the front end (complete).
    void SetOutput(std::string text);
    int id() const { return id_; }

  private:
    friend class FakeChild;
    friend class RecordingLauncher;
    explicit FakeChildControl(int id) : id_(id) {}

    int id_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<ExitStatus> status_;
    bool terminated_ = false;
    bool held_ = true;
    std::string input_;
    bool input_closed_ = false;
    std::string output_;
};

class RecordingLauncher final : public Launcher {
  public:
    Launch Start(const StartRequest& request) override;

    // The requests made so far, in order.
    std::vector<StartRequest> requests() const;
    // The children handed out so far, in order (failed requests have none).
    std::vector<std::shared_ptr<FakeChildControl>> children() const;
    // The next request fails with ERROR (ENOENT: "No such file or directory").
    void FailNext(int error);
    // Children handed out from now on print TEXT.
    void SetOutput(std::string text);

  private:
    mutable std::mutex mutex_;
    std::vector<StartRequest> requests_;
    std::vector<std::shared_ptr<FakeChildControl>> children_;
    std::deque<int> failures_;
    std::string output_;
    int next_id_ = 1000;
};

} // namespace nivora::process
