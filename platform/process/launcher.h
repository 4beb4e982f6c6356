// platform/process launcher: the one seam through which the front end starts programs.
//
// The front end holds a Launcher and starts every game, command and tool through it, so that tests
// can swap the real spawner (SpawnLauncher) for RecordingLauncher (recording_launcher.h), which
// records each request and hands back children the test ends at will.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/process/child.h"
#include "platform/process/start.h"

namespace nivora::process {

struct Launch {
    std::unique_ptr<Child> child;  // null on failure
    int error = 0;                 // errno value on failure
    std::string error_text;        // the system's text for it
    std::filesystem::path program; // the program file found, when one was
    bool ok() const { return child != nullptr; }
};

class Launcher {
  public:
    virtual ~Launcher() = default;
    virtual Launch Start(const StartRequest& request) = 0;
};

// Starts real processes (start.h).
class SpawnLauncher final : public Launcher {
  public:
    Launch Start(const StartRequest& request) override;
};

} // namespace nivora::process
