// The events the front end raises for its plug-ins, and the names and list state it hands them.
#pragma once

#include <string>

class IPluginEvents {
public:
    virtual ~IPluginEvents() = default;

    // Fills the plug-in slots for the configuration ACTIVE_NAME and starts an engine in each.
    virtual void ReloadPlugins(const std::string& active_name) = 0;
    virtual void PublishConfigNames() = 0;
    virtual void PublishListState() = 0;
    virtual void RaiseLoadConfig() = 0;
    virtual void RaiseRunGame() = 0;
    virtual void RaiseBackToFrontEnd() = 0;
    virtual void RaiseListItemChanged() = 0;
    virtual void RaiseScreenSaverStart() = 0;
    virtual void RaiseScreenSaverStop() = 0;
    // The exit sequence's last word to the plug-ins.
    virtual void RaiseExit() = 0;
    // The action word of the key just pressed, then the KeyPressed event; true when a plug-in
    // consumed the key.
    virtual void SetActionKeyWord(const std::string& word) = 0;
    virtual bool RaiseKeyPressed() = 0;
};
