// The display's window around the frames: the mouse cursor, the pause between steps and the
// display engine's random numbers.
#pragma once

class IDisplayControl {
public:
    virtual ~IDisplayControl() = default;

    // Shows or hides the mouse cursor over the window.
    virtual void ShowCursor(bool show) = 0;
    // The cursor takes the system's cross shape.
    virtual void UseCrossCursor() = 0;
    virtual void SleepMs(unsigned milliseconds) = 0;
    // A value in [LOW, HIGH); LOW when HIGH <= LOW.
    virtual int Random(int low, int high) = 0;
};
