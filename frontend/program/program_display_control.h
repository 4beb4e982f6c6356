// The running program's window controls: the mouse cursor (platform/video), the pause between
// steps and the display engine's random numbers.
#pragma once

#include "frontend/core/display_control.h"

class CProgramDisplayControl final : public IDisplayControl {
public:
    void ShowCursor(bool show) override;
    void UseCrossCursor() override;
    void SleepMs(unsigned milliseconds) override;
    int Random(int low, int high) override;
};
