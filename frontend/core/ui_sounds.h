// The interface sounds ("navigate.wav", "gamelaunch.wav", "intro.wav"...): taken from the layout
// folder when it has them, else from the program folder; played only when SOUNDENABLED is "YES".
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The file an interface sound NAME plays from: the layout folder's, else the program folder's;
// nothing when interface sounds are off or neither folder has it.
std::optional<std::filesystem::path> UiSoundFile(const std::string& name);
void PlayUiSound(const std::string& name);
