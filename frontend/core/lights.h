// The cabinet's lights (LED boards): the front end's light modes, the games' light profiles and
// the light scripts of the front end's events.
#pragma once

#include <string>

// The moments that play a light script of their own when the screen's settings name one.
enum class LightEvent {
    CoinDuringGame,  // from the game watch thread
    LoadingScreen,
    BackFromGame,
    Exit,
};

class ILights {
public:
    virtual ~ILights() = default;

    // Opens the boards for the new screen and sets its lights (its start script or its mode).
    virtual void Start() = 0;
    // GAME's light profile (without extension), else the folder's default profile.
    virtual void ApplyGameProfile(const std::string& game) = 0;
    virtual void ApplyFrontEndMode() = 0;
    // The game has taken the screen.
    virtual void ApplyGameMode() = 0;
    virtual void ApplyScreenSaverMode() = 0;
    // The event's light script, when the settings ask for one and no light sequence runs. Every
    // event but CoinDuringGame is raised on the UI thread.
    virtual void PlayEvent(LightEvent event) = 0;
    // Every output of every board off.
    virtual void AllOff() = 0;
    // Whether the board with identifier DEVICE_ID is attached (the diagnostics): the LED-Wiz boards
    // 0xF0 to 0xFF and the GP-Wiz49 encoders 7 to 10.
    virtual bool DeviceFound(int device_id) = 0;
    // The script methods: they act at once, whatever the settings say and whether a light sequence
    // runs. Boards are numbered 1 to 16; LEDWIZ_Init answers whether the board is open.
    virtual bool LEDWIZ_Init(int board) = 0;
    virtual void LEDWIZ_ClearStates() = 0;
    virtual void LEDWIZ_ClearProfiles() = 0;
    virtual void LEDWIZ_SetState(int board, int port, bool on) = 0;
    virtual void LEDWIZ_SetIntensity(int board, int port, int level) = 0;
    virtual void LEDWIZ_Send() = 0;
    // The exit: a running light sequence ends (it is given a few seconds), every output goes off
    // and nothing reaches the boards afterwards.
    virtual void ShutDown() = 0;
};
