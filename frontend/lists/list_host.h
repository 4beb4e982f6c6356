// What the list code asks of the front end's core: the filter keyboard, the interface sounds, the
// jukebox queue and credits, and the script pause. The core installs its implementation; until then
// (and in tests that install none) a host that does nothing answers.
#pragma once

#include <string>

class IListHost {
public:
    virtual ~IListHost() = default;

    // The filter keyboard is open (g_bFilterMode).
    virtual bool IsFilterMode() const { return false; }
    // Erases the last character of the filter text.
    virtual void FilterBackspace() {}
    // Plays an interface sound without waiting (PlayUiSound).
    virtual void PlayUiSound(const std::string& /*name*/) {}
    // Removes the first entry equal to KEY from the music queue; true when one was removed.
    virtual bool RemoveFromMusicQueue(const std::string& /*key*/) { return false; }
    // Adds one credit to the credit counter.
    virtual void AddCredit() {}
    // Clears g_bScriptsSuspended.
    virtual void ResumeScripts() {}
};

// NULL restores the host that does nothing.
void SetListHost(IListHost* host);
IListHost& ListHost();
