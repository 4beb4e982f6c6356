// The keys of the two overlays that share the chooser list: the file chooser (configurations or
// information files) and the game-information list. The rules move the list and play the interface
// sounds; what a pick does (activating a screen, opening the information list) is the caller's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CTextList;

// Visible rows of the file chooser and of the information list (also its page).
inline constexpr int kChooserRows = 10;
inline constexpr int kGameInfoRows = 20;

using UiSoundFn = std::function<void(const std::string& name)>;

enum class EChooserStep {
    Nothing,
    Close,
    Moved,                // a row up or down (or nothing to move to), "navigate.wav" played
    PickConfiguration,    // kind 1: the selected configuration is to be opened
    PickInformation,      // kind 2: the selected information file is to be shown
};
// The file chooser of KIND (1 configurations, 2 information files) and key VK.
EChooserStep ChooserKeyStep(CTextList& list, int kind, std::int32_t vk, const UiSoundFn& play);

enum class EGameInfoStep { Nothing, Close, Moved };
// The game-information list and key VK.
EGameInfoStep GameInfoKeyStep(CTextList& list, std::int32_t vk, const UiSoundFn& play);

// The file a chooser row stands for: its key cut before the last "." with ".cfg" (kind 1) or
// ".dat" (kind 2) after it.
std::string ChooserPickedFile(const std::string& key, int kind);
// The selected game's name: its list key up to the last ".".
std::string GameNameOfKey(const std::string& key);
