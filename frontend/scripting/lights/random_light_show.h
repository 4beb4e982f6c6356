// The screen saver's random light show (the light thread's work).
//
// For each board identifier 0xF0 to 0xFF in turn: sleep a random time from the low delay up to (not
// including) the high delay, send 32 random levels from 0 to 47, then four random bank bytes from 0
// to 254 and a random speed from 1 to 6. When the high delay does not exceed the low one the sleep
// is the low delay. All of it again while REPEAT answers true; at the end everything staged is
// sent (APPLY). The board mode is not restored.
#pragma once

#include <functional>

#include "frontend/scripting/lights/light_thread.h"

namespace nivora::ledwiz {
class LedWiz;
}

// A random number from LOW (included) to HIGH (excluded); LOW when HIGH <= LOW.
using LightRandom = std::function<int(int low, int high)>;

// A generator seeded once from the system's entropy source.
LightRandom MakeLightRandom();

// Runs the show; false when stopped (then nothing is sent after the stop).
bool RunRandomLightShow(nivora::ledwiz::LedWiz& boards, ILightClock& clock, CLightStop& stop,
                        const LightRandom& random, int delay_low_ms, int delay_high_ms,
                        const std::function<bool()>& repeat);
