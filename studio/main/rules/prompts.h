// What the studio's rules ask of the person at the screen and of the machine, passed in so that
// tests answer: message boxes, the clock, and the start of another program.
#pragma once

#include <string>
#include <string_view>

#include "platform/process/start.h"

namespace nivora::studio {

class Prompts {
  public:
    virtual ~Prompts() = default;
    // A message box with an OK button.
    virtual void Message(std::string_view text) = 0;
    // A question with OK and Cancel; true for OK.
    virtual bool Confirm(std::string_view text) = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    // Today's date in the short date form the studio writes to "date.time".
    virtual std::string Today() const = 0;
    // Milliseconds since the system started (32-bit, wrapping).
    virtual unsigned TickCount() const = 0;
};

class ProgramStarter {
  public:
    virtual ~ProgramStarter() = default;
    // Starts the program without waiting for it; false when it could not be started.
    virtual bool Start(const process::StartRequest& request) = 0;
};

// The real clock and starter.
class SystemClock final : public Clock {
  public:
    std::string Today() const override;
    unsigned TickCount() const override;
};

class SpawnStarter final : public ProgramStarter {
  public:
    bool Start(const process::StartRequest& request) override;
};

} // namespace nivora::studio
