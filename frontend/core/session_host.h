// What starting a screen's session asks of the media, the scripts and the layout loaders.
#pragma once

#include <string>

class ISessionHost {
public:
    virtual ~ISessionHost() = default;

    // Forgets the cached pictures of the snapshot, marquee and custom zones.
    virtual void DeleteZoneMediaSprites() = 0;

    // The configuration script: started once per run; false while it is not ready.
    virtual bool StartConfigScriptEngine() = 0;
    virtual bool ConfigScriptReady() = 0;
    // Hands the record, the lists and the display to the configuration script and the ready plug-ins.
    virtual void BindScriptObjects() = 0;
    // Splits the script's text into its sections and reads its options.
    virtual void PreprocessConfigScript(const std::string& text) = 0;
    virtual void RunOnInitConfig() = 0;
    virtual bool ScriptsSuspended() = 0;
    virtual void PublishListStateToPlugins() = 0;

    // The layout loaders: the item layout (building the game list unless KEEP_GAME_LIST) or the
    // fixed-key one.
    virtual void LoadItemLayout(bool keep_game_list) = 0;
    virtual void LoadClassicLayout() = 0;

    virtual bool BackgroundPlaying() = 0;
    virtual void StopBackgroundMusic() = 0;
    virtual void StartBackgroundMusic(const std::string& file, bool loop) = 0;
};
