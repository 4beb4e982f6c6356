// The interface sounds (clicks, launch and exit sounds of the sounds folder).
#pragma once

#include <string>

class IUiSoundPlayer {
public:
    virtual ~IUiSoundPlayer() = default;

    // Plays NAME of the sounds folder without waiting; silent unless SOUNDENABLED is "YES".
    virtual void Play(const std::string& name) = 0;
};
