// The front end's lighting: the board modes, the per-game light profiles, the light scripts and the
// random show, and the six LED methods that scripts call.
//
// Board modes (LEDWIZMODESELECT in the lists, LEDWIZMODEJEU in a game, LEDWIZMODESCREENSAVER in the
// saver): 1 all on, 2 all off, 3 to 6 blink pattern 1 to 4, 7 nothing when applied (the game's
// profile is shown when the selection moves or a game starts), in the saver 8 the random show and
// 9 the light script LEDWIZMODESCREENSAVERSCRIPT; anything else nothing. Everything except the
// script methods does nothing unless LEDWIZENABLED is exactly "YES".
//
// Threads: the methods are called on the UI thread, except PlayCoinLightEvent (the game watcher).
// Each UI-thread call first takes a copy of the lighting settings from the configuration record;
// the light thread and the game watcher only ever read that copy, never the record itself.
// Only one light sequence runs at a time; a profile is not loaded while one runs.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "frontend/scripting/lights/light_thread.h"
#include "frontend/scripting/lights/random_light_show.h"

class CFrontEndConfig;

namespace nivora::ledwiz {
class LedWiz;
}

// The front end's flags that a sequence looks at after each pass.
struct LightFlags {
    const std::atomic<bool>* screen_saver_active = nullptr;
    const std::atomic<bool>* game_running = nullptr;
};

class CLedLighting {
public:
    CLedLighting(nivora::ledwiz::LedWiz& boards, const CFrontEndConfig& config, LightFlags flags,
                 ILightClock& clock, LightRandom random = MakeLightRandom(),
                 CLightThread::Starter starter = {});
    ~CLedLighting();  // StopLights()
    CLedLighting(const CLedLighting&) = delete;
    CLedLighting& operator=(const CLedLighting&) = delete;

    // The activation step: opens the boards, then plays the configuration-start script when
    // LEDWIZEVENT5 is "YES", else applies the front-end mode.
    void StartLights();
    void InitLedWizards();
    void ApplyFrontEndLedMode();
    void ApplyGameLedMode();
    void ApplyScreenSaverLedMode();
    // Sends GAME's profile (LEDWIZDIR\GAME.led, else LEDWIZDIR\_Default.led, else the boards stay off).
    void ApplyGameLedProfile(const std::string& game);
    // Plays the light script at PATH (a Windows path) on the light thread; dropped when lighting is
    // off, a sequence runs or the file is missing.
    void PlayLedScript(const std::string& path);
    // LEDWIZEVENTn "YES" plays LEDWIZEVENTnSCRIPT: 2 loading screen, 3 back from a game, 4 exit,
    // 5 activation. Event 1 (a coin during a game) is PlayCoinLightEvent.
    void PlayLightEvent(int event);
    // Event 1, from the game watcher thread: reads the settings copy only.
    void PlayCoinLightEvent();
    // Every output of every board off (when the lists leave a screen and at exit).
    void AllLedOff();

    // Whether a light sequence runs.
    bool LightThreadBusy() const { return m_Thread.Busy(); }
    // Waits up to BOUND_MS for a running sequence to end; true when none runs after.
    bool WaitForLightThread(std::uint32_t bound_ms) { return m_Thread.WaitIdle(bound_ms); }
    // Stops a running sequence and joins its thread; nothing it does reaches the boards afterwards.
    void StopLights() { m_Thread.Stop(); }
    // The exit: a running sequence gets up to BOUND_MS to end (then is stopped), then every output
    // goes off and the last reports are written before this returns.
    void ShutDownLights(std::uint32_t bound_ms);

    // The script methods: they act at once, whatever LEDWIZENABLED says and whether a sequence runs.
    bool LEDWIZ_Init(int board);
    void LEDWIZ_ClearStates();
    void LEDWIZ_ClearProfiles();
    void LEDWIZ_SetState(int board, int port, bool on);
    void LEDWIZ_SetIntensity(int board, int port, int level);
    void LEDWIZ_Send();

private:
    struct Settings {
        bool enabled = false;
        std::string dir;
        int mode_select = 0;
        int mode_game = 0;
        int mode_saver = 0;
        std::string saver_script;
        int delay_low = 0;
        int delay_high = 0;
        bool event[6] = {};
        std::string event_script[6];
    };

    Settings Refresh();
    Settings Copy() const;
    void ApplyMode(int mode);
    void PlayScript(const Settings& settings, const std::string& path);
    void StartRandomShow(const Settings& settings);
    bool SaverActive() const;
    bool GameRunning() const;

    nivora::ledwiz::LedWiz& m_Boards;
    const CFrontEndConfig& m_Config;
    LightFlags m_Flags;
    ILightClock& m_Clock;
    LightRandom m_Random;
    mutable std::mutex m_Mutex;  // m_Settings
    Settings m_Settings;
    CLightThread m_Thread;  // last: joined first
};
