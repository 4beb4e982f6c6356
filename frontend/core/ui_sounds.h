// The interface sounds ("navigate.wav", "gamelaunch.wav", "intro.wav"...): taken from the layout
// folder when it has them, else from the program folder; played only when SOUNDENABLED is "YES".
#pragma once

#include <string>

// The file the sound NAME is played from: the layout folder's when it exists, else the program
// folder's (the current folder).
std::string UiSoundFile(const std::string& name);

void PlayUiSound(const std::string& name);
