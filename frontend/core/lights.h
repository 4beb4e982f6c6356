// The cabinet's lights (LED boards): the front end's light modes and the games' light profiles.
#pragma once

#include <string>

class ILights {
public:
    virtual ~ILights() = default;

    // Starts the boards for the new screen.
    virtual void Start() = 0;
    virtual void ApplyGameProfile(const std::string& game) = 0;
    virtual void ApplyFrontEndMode() = 0;
    virtual void ApplyScreenSaverMode() = 0;
    virtual void AllOff() = 0;
};
