#include "frontend/program/program_lights.h"

#include "frontend/core/front_end_config.h"
#include "frontend/core/front_end_state.h"
#include "platform/ledwiz/ledwiz.h"

namespace {

// How long the exit waits for a light script (the exit's own, for instance) to end by itself.
constexpr std::uint32_t kExitLightWaitMs = 5000;

}  // namespace

CProgramLights::CProgramLights()
    : m_pBoards(nivora::ledwiz::MakeSystemLedWiz()),
      m_Lighting(*m_pBoards, g_Config, LightFlags{&g_bScreenSaverActive, &g_bGameRunning}, m_Clock) {}

CProgramLights::~CProgramLights() { ShutDown(); }

void CProgramLights::Start() {
    if (!m_bShutDown) m_Lighting.StartLights();
}
void CProgramLights::ApplyGameProfile(const std::string& game) {
    if (!m_bShutDown) m_Lighting.ApplyGameLedProfile(game);
}
void CProgramLights::ApplyFrontEndMode() {
    if (!m_bShutDown) m_Lighting.ApplyFrontEndLedMode();
}
void CProgramLights::ApplyGameMode() {
    if (!m_bShutDown) m_Lighting.ApplyGameLedMode();
}
void CProgramLights::ApplyScreenSaverMode() {
    if (!m_bShutDown) m_Lighting.ApplyScreenSaverLedMode();
}
void CProgramLights::AllOff() {
    if (!m_bShutDown) m_Lighting.AllLedOff();
}
bool CProgramLights::DeviceFound(int device_id) { return m_pBoards->Wiz_GetDeviceStatus(device_id); }

void CProgramLights::PlayEvent(LightEvent event) {
    if (m_bShutDown) return;
    switch (event) {
        case LightEvent::CoinDuringGame:
            m_Lighting.PlayCoinLightEvent();
            break;
        case LightEvent::LoadingScreen:
            m_Lighting.PlayLightEvent(2);
            break;
        case LightEvent::BackFromGame:
            m_Lighting.PlayLightEvent(3);
            break;
        case LightEvent::Exit:
            m_Lighting.PlayLightEvent(4);
            break;
    }
}

bool CProgramLights::LEDWIZ_Init(int board) { return !m_bShutDown && m_Lighting.LEDWIZ_Init(board); }
void CProgramLights::LEDWIZ_ClearStates() {
    if (!m_bShutDown) m_Lighting.LEDWIZ_ClearStates();
}
void CProgramLights::LEDWIZ_ClearProfiles() {
    if (!m_bShutDown) m_Lighting.LEDWIZ_ClearProfiles();
}
void CProgramLights::LEDWIZ_SetState(int board, int port, bool on) {
    if (!m_bShutDown) m_Lighting.LEDWIZ_SetState(board, port, on);
}
void CProgramLights::LEDWIZ_SetIntensity(int board, int port, int level) {
    if (!m_bShutDown) m_Lighting.LEDWIZ_SetIntensity(board, port, level);
}
void CProgramLights::LEDWIZ_Send() {
    if (!m_bShutDown) m_Lighting.LEDWIZ_Send();
}

void CProgramLights::ShutDown() {
    if (m_bShutDown.exchange(true)) return;
    m_Lighting.ShutDownLights(kExitLightWaitMs);
}
