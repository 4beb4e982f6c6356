// platform/events SDL source: the window's SDL events as messages.
//
//   - key presses and releases become KeyDown/KeyUp with the virtual-key code (auto-repeats are
//     further KeyDown messages, as window messages are);
//   - pointer moves and the left and right buttons become mouse messages, their position mapped
//     by the given mapper (window pixels to the picture's pixels); the relative motion also goes
//     to the spinner sum of platform/input;
//   - focus gained or lost becomes Activate; the window's close button becomes Close;
//   - SDL's quit request (SIGTERM, SIGINT, the session ending) becomes EndSession.
// SDL's event subsystem is started by the source and stopped when it goes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/events/message_queue.h"

namespace nivora::events {

class SdlMessageSource : public MessageSource {
public:
    using PointMapper = std::function<std::pair<int, int>(int x, int y)>;

    SdlMessageSource();
    ~SdlMessageSource() override;
    SdlMessageSource(const SdlMessageSource&) = delete;
    SdlMessageSource& operator=(const SdlMessageSource&) = delete;

    // False when SDL's event subsystem could not be started.
    bool Ready() const { return ready_; }
    void SetPointMapper(PointMapper mapper) { mapper_ = std::move(mapper); }

    void Pump(MessageQueue& queue) override;
    void Wait(std::uint32_t timeout_ms) override;
    void Wake() override;

private:
    bool ready_ = false;
    std::uint32_t wake_event_ = 0;
    PointMapper mapper_;
};

}  // namespace nivora::events
