#include "frontend/scripting/lights/led_lighting.h"

#include "frontend/core/front_end_config.h"
#include "frontend/scripting/lights/led_profile.h"
#include "frontend/scripting/lights/led_script.h"
#include "frontend/scripting/lights/led_script_player.h"
#include "frontend/scripting/lights/light_numbers.h"
#include "platform/files/files.h"
#include "platform/ledwiz/ledwiz.h"

CLedLighting::CLedLighting(nivora::ledwiz::LedWiz& boards, const CFrontEndConfig& config, LightFlags flags,
                           ILightClock& clock, LightRandom random, CLightThread::Starter starter)
    : m_Boards(boards), m_Config(config), m_Flags(flags), m_Clock(clock),
      m_Random(random ? std::move(random) : MakeLightRandom()), m_Thread(std::move(starter)) {}

CLedLighting::~CLedLighting() { StopLights(); }

CLedLighting::Settings CLedLighting::Refresh() {
    Settings s;
    s.enabled = m_Config.m_bLedWizEnabled == "YES";
    s.dir = m_Config.m_strLedWizDir;
    s.mode_select = m_Config.m_nLedWizModeSelect;
    s.mode_game = m_Config.m_nLedWizModeGame;
    s.mode_saver = m_Config.m_nLedWizModeScreenSaver;
    s.saver_script = m_Config.m_strLedWizScreenSaverScript;
    s.delay_low = m_Config.m_nLedWizScreenSaverDelayLow;
    s.delay_high = m_Config.m_nLedWizScreenSaverDelayHigh;
    const std::string* flags[] = {&m_Config.m_bLedWizEvent1, &m_Config.m_bLedWizEvent2, &m_Config.m_bLedWizEvent3,
                                  &m_Config.m_bLedWizEvent4, &m_Config.m_bLedWizEvent5};
    const std::string* scripts[] = {&m_Config.m_strLedWizEvent1Script, &m_Config.m_strLedWizEvent2Script,
                                    &m_Config.m_strLedWizEvent3Script, &m_Config.m_strLedWizEvent4Script,
                                    &m_Config.m_strLedWizEvent5Script};
    for (int n = 1; n <= 5; ++n) {
        s.event[n] = *flags[n - 1] == "YES";
        s.event_script[n] = *scripts[n - 1];
    }
    std::lock_guard lock(m_Mutex);
    m_Settings = s;
    return s;
}

CLedLighting::Settings CLedLighting::Copy() const {
    std::lock_guard lock(m_Mutex);
    return m_Settings;
}

bool CLedLighting::SaverActive() const { return m_Flags.screen_saver_active != nullptr && m_Flags.screen_saver_active->load(); }

bool CLedLighting::GameRunning() const { return m_Flags.game_running != nullptr && m_Flags.game_running->load(); }

void CLedLighting::ApplyMode(int mode) {
    if (mode == 1) {
        m_Boards.LedWiz_AllLedOn();
    } else if (mode == 2) {
        m_Boards.LedWiz_AllLedOff();
    } else if (mode >= 3 && mode <= 6) {
        m_Boards.LedWiz_AllLedBlinkMode(mode - 2);
    }
}

void CLedLighting::StartLights() {
    const Settings s = Refresh();
    if (!s.enabled) return;
    m_Boards.InitLedWizards();
    if (s.event[5]) {
        PlayScript(s, s.event_script[5]);
    } else {
        ApplyMode(s.mode_select);
    }
}

void CLedLighting::InitLedWizards() { m_Boards.InitLedWizards(); }

void CLedLighting::ApplyFrontEndLedMode() {
    const Settings s = Refresh();
    if (s.enabled) ApplyMode(s.mode_select);
}

void CLedLighting::ApplyGameLedMode() {
    const Settings s = Refresh();
    if (s.enabled) ApplyMode(s.mode_game);
}

void CLedLighting::ApplyScreenSaverLedMode() {
    const Settings s = Refresh();
    if (!s.enabled) return;
    if (s.mode_saver == 8) {
        StartRandomShow(s);
    } else if (s.mode_saver == 9) {
        PlayScript(s, s.saver_script);
    } else {
        ApplyMode(s.mode_saver);
    }
}

void CLedLighting::ApplyGameLedProfile(const std::string& game) {
    const Settings s = Refresh();
    if (!s.enabled || m_Thread.Busy()) return;
    m_Boards.LedWiz_AllLedOff();
    const auto path = FindLedProfile(s.dir, game, [](const std::string& p) { return nivora::files::FileExists(p); });
    if (!path) return;
    const auto bytes = nivora::files::ReadWholeFile(*path);
    if (!bytes) return;
    m_Boards.PBCLEAR();
    m_Boards.SBCLEAR();
    for (const LedProfileCommand& command : ParseLedProfile(*bytes)) {
        const int id = LedWizDeviceId(command.board);
        switch (command.kind) {
            case LedProfileCommand::Kind::PB:
                m_Boards.PB(id, command.port, command.value);
                break;
            case LedProfileCommand::Kind::SB:
                m_Boards.SB(id, command.port);
                break;
            case LedProfileCommand::Kind::PULSE:
                m_Boards.PULSE(id, command.value);
                break;
        }
    }
    m_Boards.APPLY();
}

void CLedLighting::PlayLedScript(const std::string& path) { PlayScript(Refresh(), path); }

void CLedLighting::PlayLightEvent(int event) {
    if (event < 2 || event > 5) return;
    const Settings s = Refresh();
    if (s.event[event]) PlayScript(s, s.event_script[event]);
}

void CLedLighting::PlayCoinLightEvent() {
    const Settings s = Copy();
    if (s.event[1]) PlayScript(s, s.event_script[1]);
}

void CLedLighting::PlayScript(const Settings& settings, const std::string& path) {
    if (!settings.enabled || m_Thread.Busy() || path.empty()) return;
    const auto bytes = nivora::files::ReadWholeFile(path);
    if (!bytes) return;
    m_Thread.TryStart([this, steps = ParseLedScript(*bytes)](CLightStop& stop) {
        CLedScriptPlayer player(m_Boards, m_Clock, stop);
        if (!player.Play(steps, [this] { return SaverActive(); })) return;  // stopped: hands off the boards
        const Settings now = Copy();
        if (now.enabled) ApplyMode(GameRunning() ? now.mode_game : now.mode_select);
    });
}

void CLedLighting::StartRandomShow(const Settings& settings) {
    m_Thread.TryStart([this, low = settings.delay_low, high = settings.delay_high](CLightStop& stop) {
        RunRandomLightShow(m_Boards, m_Clock, stop, m_Random, low, high, [this] { return SaverActive(); });
    });
}

void CLedLighting::AllLedOff() { m_Boards.LedWiz_AllLedOff(); }

void CLedLighting::ShutDownLights(std::uint32_t bound_ms) {
    m_Thread.WaitIdle(bound_ms);
    m_Thread.Stop();
    m_Boards.LedWiz_AllLedOff();
    m_Boards.Flush();
}

bool CLedLighting::LEDWIZ_Init(int board) { return m_Boards.Init(LedWizDeviceId(board)); }

void CLedLighting::LEDWIZ_ClearStates() { m_Boards.SBCLEAR(); }

void CLedLighting::LEDWIZ_ClearProfiles() { m_Boards.PBCLEAR(); }

void CLedLighting::LEDWIZ_SetState(int board, int port, bool on) {
    if (on) {
        m_Boards.SB(LedWizDeviceId(board), port);
    } else {
        m_Boards.SBOFF(LedWizDeviceId(board), port);
    }
}

void CLedLighting::LEDWIZ_SetIntensity(int board, int port, int level) {
    m_Boards.PB(LedWizDeviceId(board), port, level);
}

void CLedLighting::LEDWIZ_Send() { m_Boards.APPLY(); }
