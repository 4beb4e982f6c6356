// The interface sounds ("navigate.wav", "gamelaunch.wav", "intro.wav"...): taken from the layout
// folder when it has them, else from the program folder; played only when SOUNDENABLED is "YES".
#pragma once

#include <string>

void PlayUiSound(const std::string& name);
