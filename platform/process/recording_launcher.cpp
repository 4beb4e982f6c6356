// platform/process recording launcher: recorded requests and scripted children.
#include "platform/process/recording_launcher.h"

namespace nivora::process {

// The front end's side of a scripted child.
class FakeChild final : public Child {
  public:
    explicit FakeChild(std::shared_ptr<FakeChildControl> control) : control_(std::move(control)) {}
    ~FakeChild() override {
        std::lock_guard lock(control_->mutex_);
        control_->held_ = false;
    }
    FakeChild(const FakeChild&) = delete;
    FakeChild& operator=(const FakeChild&) = delete;

    int Id() const override { return control_->id_; }

    bool Running() override {
        std::lock_guard lock(control_->mutex_);
        return !control_->status_;
    }

    std::optional<ExitStatus> Wait(std::optional<std::chrono::milliseconds> limit) override {
        std::unique_lock lock(control_->mutex_);
        const auto ended = [this] { return control_->status_.has_value(); };
        if (limit) {
            control_->changed_.wait_for(lock, *limit, ended);
        } else {
            control_->changed_.wait(lock, ended);
        }
        return control_->status_;
    }

    std::optional<ExitStatus> Terminate(std::chrono::milliseconds /*grace*/) override {
        std::lock_guard lock(control_->mutex_);
        if (!control_->status_) {
            control_->terminated_ = true;
            ExitStatus status;
            status.signaled = true;
            status.signal = 15; // SIGTERM
            control_->status_ = status;
            control_->changed_.notify_all();
        }
        return control_->status_;
    }

    bool WriteInput(std::string_view bytes) override {
        std::lock_guard lock(control_->mutex_);
        if (control_->input_closed_)
            return false;
        control_->input_ += bytes;
        return true;
    }

    void CloseInput() override {
        std::lock_guard lock(control_->mutex_);
        control_->input_closed_ = true;
    }

    CapturedOutput Output(std::optional<std::chrono::milliseconds> /*limit*/) override {
        std::lock_guard lock(control_->mutex_);
        CapturedOutput output;
        output.text = control_->output_;
        output.complete = true;
        return output;
    }

  private:
    std::shared_ptr<FakeChildControl> control_;
};

void FakeChildControl::Finish(int code) {
    std::lock_guard lock(mutex_);
    if (status_)
        return;
    ExitStatus status;
    status.code = code;
    status_ = status;
    changed_.notify_all();
}

bool FakeChildControl::finished() const {
    std::lock_guard lock(mutex_);
    return status_.has_value();
}

bool FakeChildControl::terminated() const {
    std::lock_guard lock(mutex_);
    return terminated_;
}

bool FakeChildControl::held() const {
    std::lock_guard lock(mutex_);
    return held_;
}

std::string FakeChildControl::input() const {
    std::lock_guard lock(mutex_);
    return input_;
}

bool FakeChildControl::input_closed() const {
    std::lock_guard lock(mutex_);
    return input_closed_;
}

void FakeChildControl::SetOutput(std::string text) {
    std::lock_guard lock(mutex_);
    output_ = std::move(text);
}

Launch RecordingLauncher::Start(const StartRequest& request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    Launch launch;
    if (!failures_.empty()) {
        launch.error = failures_.front();
        failures_.pop_front();
        launch.error_text = ErrorText(launch.error);
        return launch;
    }
    auto control = std::shared_ptr<FakeChildControl>(new FakeChildControl(next_id_++));
    control->output_ = output_;
    children_.push_back(control);
    launch.child = std::make_unique<FakeChild>(control);
    launch.program = request.args.empty() ? std::filesystem::path() : std::filesystem::path(request.args[0]);
    return launch;
}

std::vector<StartRequest> RecordingLauncher::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::shared_ptr<FakeChildControl>> RecordingLauncher::children() const {
    std::lock_guard lock(mutex_);
    return children_;
}

void RecordingLauncher::FailNext(int error) {
    std::lock_guard lock(mutex_);
    failures_.push_back(error);
}

void RecordingLauncher::SetOutput(std::string text) {
    std::lock_guard lock(mutex_);
    output_ = std::move(text);
}

} // namespace nivora::process
