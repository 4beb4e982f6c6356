// Playing a light script's steps on the boards (the light thread's work).
//
// WAIT sleeps; FDEL sets the fade delay (0 at the start); SBA and PBA go to the board at once, PBA
// also making its levels the current ones; FAD moves every current level one unit toward its
// target in each of 53 rounds (a level at its target stays; a step never passes it), sending the
// levels and sleeping the fade delay after each round, then sends the targets, which become the
// current levels (a fade needing more than 53 units ends with a jump). The current levels are those
// of the last board addressed, kept across passes. Boards are numbered 1 to 16 in the script.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "frontend/scripting/lights/led_script.h"
#include "frontend/scripting/lights/light_thread.h"

namespace nivora::ledwiz {
class LedWiz;
}

inline constexpr int kLedFadeRounds = 53;

class CLedScriptPlayer {
public:
    CLedScriptPlayer(nivora::ledwiz::LedWiz& boards, ILightClock& clock, CLightStop& stop);

    // Plays STEPS once, then again for as long as REPEAT answers true. False when stopped.
    bool Play(const std::vector<LedScriptStep>& steps, const std::function<bool()>& repeat);

private:
    bool Sleep(int ms);
    bool Fade(int device_id, const std::array<int, 32>& targets);

    nivora::ledwiz::LedWiz& m_Boards;
    ILightClock& m_Clock;
    CLightStop& m_Stop;
    int m_nFadeDelay = 0;
    std::array<int, 32> m_Current{};
    bool m_bSlept = false;
};
