// The running program's lights: the LED boards the environment gives (real boards over hidraw, or
// the simulated set named by NIVORA_LEDWIZ_SIM) driven by the front end's lighting rules, with the
// configuration record and the front end's flags as they are at each call.
//
// The application owns one for the program's run; ShutDown (or the destructor at the latest) stops
// the light thread, turns every output off and waits until that has reached the boards; the lights
// ignore every later request.
#pragma once

#include <atomic>
#include <memory>

#include "frontend/core/lights.h"
#include "frontend/scripting/lights/led_lighting.h"
#include "frontend/scripting/lights/light_thread.h"

namespace nivora::ledwiz {
class LedWiz;
}

class CProgramLights final : public ILights {
public:
    CProgramLights();
    ~CProgramLights() override;
    CProgramLights(const CProgramLights&) = delete;
    CProgramLights& operator=(const CProgramLights&) = delete;

    void Start() override;
    void ApplyGameProfile(const std::string& game) override;
    void ApplyFrontEndMode() override;
    void ApplyGameMode() override;
    void ApplyScreenSaverMode() override;
    void PlayEvent(LightEvent event) override;
    void AllOff() override;
    bool DeviceFound(int device_id) override;
    bool LEDWIZ_Init(int board) override;
    void LEDWIZ_ClearStates() override;
    void LEDWIZ_ClearProfiles() override;
    void LEDWIZ_SetState(int board, int port, bool on) override;
    void LEDWIZ_SetIntensity(int board, int port, int level) override;
    void LEDWIZ_Send() override;
    void ShutDown() override;

private:
    std::unique_ptr<nivora::ledwiz::LedWiz> m_pBoards;
    CRealLightClock m_Clock;
    CLedLighting m_Lighting;
    std::atomic<bool> m_bShutDown{false};
};
