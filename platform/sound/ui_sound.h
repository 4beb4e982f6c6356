// platform/sound interface sounds: short WAV files played at once while the program goes on.
//
// Stands in for PlaySound with SND_ASYNC | SND_FILENAME: the call returns at once and a new sound
// cuts off the one still playing. A file is read once and kept (interface sounds are few and
// small). UI thread; the sound itself plays on the audio thread.
#pragma once

#include <filesystem>
#include <string>

namespace nivora::sound {

// Plays the WAV file at the native path PATH, opening the audio device when it is not open yet.
// false, with the reason in ERROR, when the file cannot be read as a sound or there is no audio
// device; nothing plays then and the sound still playing goes on.
bool PlayUiSound(const std::filesystem::path& path, std::string* error = nullptr);

// Cuts off the interface sound playing, if any.
void StopUiSound();

bool IsUiSoundPlaying();

}  // namespace nivora::sound
