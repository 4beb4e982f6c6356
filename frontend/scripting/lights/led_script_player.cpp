#include "frontend/scripting/lights/led_script_player.h"

#include <algorithm>

#include "frontend/scripting/lights/light_numbers.h"
#include "platform/ledwiz/ledwiz.h"

CLedScriptPlayer::CLedScriptPlayer(nivora::ledwiz::LedWiz& boards, ILightClock& clock, CLightStop& stop)
    : m_Boards(boards), m_Clock(clock), m_Stop(stop) {}

bool CLedScriptPlayer::Sleep(int ms) {
    if (ms > 0) m_bSlept = true;
    return m_Clock.Sleep(static_cast<std::uint32_t>(std::max(ms, 0)), m_Stop);
}

bool CLedScriptPlayer::Fade(int device_id, const std::array<int, 32>& targets) {
    for (int round = 0; round < kLedFadeRounds; ++round) {
        for (std::size_t i = 0; i < m_Current.size(); ++i) {
            if (m_Current[i] < targets[i]) {
                ++m_Current[i];
            } else if (m_Current[i] > targets[i]) {
                --m_Current[i];
            }
        }
        m_Boards.PBA(device_id, m_Current);
        if (!Sleep(m_nFadeDelay)) return false;
    }
    m_Boards.PBA(device_id, targets);
    m_Current = targets;
    return true;
}

bool CLedScriptPlayer::Play(const std::vector<LedScriptStep>& steps, const std::function<bool()>& repeat) {
    do {
        m_bSlept = false;
        for (const LedScriptStep& step : steps) {
            if (m_Stop.Requested()) return false;
            const int device_id = LedWizDeviceId(step.board);
            switch (step.kind) {
                case LedScriptStep::Kind::WAIT:
                    if (!Sleep(step.value)) return false;
                    break;
                case LedScriptStep::Kind::FDEL:
                    m_nFadeDelay = step.value;
                    break;
                case LedScriptStep::Kind::SBA:
                    m_Boards.SBA(device_id, step.values[0], step.values[1], step.values[2], step.values[3],
                                 step.values[4]);
                    break;
                case LedScriptStep::Kind::PBA:
                    m_Boards.PBA(device_id, step.values);
                    m_Current = step.values;
                    break;
                case LedScriptStep::Kind::FAD:
                    if (!Fade(device_id, step.values)) return false;
                    break;
            }
        }
        if (m_Stop.Requested()) return false;
        if (!repeat()) return true;
        if (!m_bSlept && !Sleep(static_cast<int>(kLedIdlePassMs))) return false;
    } while (true);
}
