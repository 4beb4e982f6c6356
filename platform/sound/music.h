// platform/sound music: the one background music stream (MP3, OGG, WAV and what SDL_mixer reads).
//
// Stands in for the sound side of the invisible background MCI player: a file is opened and
// played, once or repeating; it can be paused, resumed and stopped, and its position and length
// are known in milliseconds. "Playing" means what the MCI player meant: a file is open and its
// position is below its length (a paused file still counts as playing; a finished one does not).
// UI thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace nivora::sound {

// Stops what plays and starts the file at the native path PATH from its beginning, repeating it
// when REPEAT is set. Opens the audio device when needed. false, with the reason in ERROR, when
// the file cannot be read as music or there is no audio device; nothing plays then.
bool PlayMusic(const std::filesystem::path& path, bool repeat, std::string* error = nullptr);

// Stops and closes the music. Nothing when none is open.
void StopMusic();

// Pause and resume keep the position. Nothing when no music is open.
void PauseMusic();
void ResumeMusic();

// Switches repetition of the open music on or off without restarting it.
void SetMusicRepeat(bool repeat);

bool IsMusicOpen();
bool IsMusicPaused();
// Open, and either repeating or not yet at its end.
bool IsMusicPlaying();

// Milliseconds from the start of the file (within the current pass when repeating), and the file's
// length; 0 when no music is open or the length cannot be known.
std::uint32_t MusicPositionMs();
std::uint32_t MusicLengthMs();

}  // namespace nivora::sound
