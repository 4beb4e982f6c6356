// platform/process launcher: the real spawner.
#include "platform/process/launcher.h"

namespace nivora::process {

// Runs the request through process::Start and repacks the result as a Launch. Error details and
// program path are passed on either way; a child is made only on success.
Launch SpawnLauncher::Start(const StartRequest& request) {
    StartResult started = process::Start(request);
    Launch launch;
    launch.error = started.error;
    launch.error_text = std::move(started.error_text);
    launch.program = std::move(started.program);
    if (started.ok())
        launch.child = std::make_unique<Process>(std::move(started.process));
    return launch;
}

} // namespace nivora::process
