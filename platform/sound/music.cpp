#include "platform/sound/music.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/sound/audio_output.h"
#include "platform/sound/private/mixer.h"
#include "platform/sound/private/play_log_note.h"

namespace nivora::sound {
namespace {

std::recursive_mutex g_mutex;
Mix_Music* g_music = nullptr;
bool g_repeat = false;

std::uint32_t SecondsToMs(double seconds) {
    if (!(seconds > 0.0)) {
        return 0;
    }
    return static_cast<std::uint32_t>(std::min(std::llround(seconds * 1000.0), 0xFFFFFFFFLL));
}

void CloseLocked() {
    if (g_music != nullptr) {
        Mix_HaltMusic();
        Mix_FreeMusic(g_music);
        g_music = nullptr;
    }
}

}  // namespace

namespace detail {

void ReleaseMusic() {
    std::lock_guard lock(g_mutex);
    CloseLocked();
}

}  // namespace detail

bool PlayMusic(const std::filesystem::path& path, bool repeat, std::string* error) {
    if (!OpenAudio(error)) {
        return false;
    }
    std::lock_guard lock(g_mutex);
    CloseLocked();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {  // a pipe would block the reader
        if (error) {
            *error = "cannot play " + path.string() + ": not a regular file";
        }
        return false;
    }
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (music == nullptr) {
        if (error) {
            *error = "cannot play " + path.string() + ": " + SDL_GetError();
        }
        return false;
    }
    if (Mix_PlayMusic(music, repeat ? -1 : 0) != 0) {
        if (error) {
            *error = "cannot play " + path.string() + ": " + SDL_GetError();
        }
        Mix_FreeMusic(music);
        return false;
    }
    g_music = music;
    g_repeat = repeat;
    detail::NotePlay("music " + path.filename().string());
    return true;
}

void StopMusic() {
    std::lock_guard lock(g_mutex);
    if (g_music != nullptr) detail::NotePlay("stop music");
    CloseLocked();
}

void PauseMusic() {
    std::lock_guard lock(g_mutex);
    if (g_music != nullptr) {
        Mix_PauseMusic();
    }
}

void ResumeMusic() {
    std::lock_guard lock(g_mutex);
    if (g_music != nullptr) {
        Mix_ResumeMusic();
    }
}

void SetMusicRepeat(bool repeat) {
    std::lock_guard lock(g_mutex);
    if (g_music == nullptr || repeat == g_repeat) {
        g_repeat = repeat;
        return;
    }
    g_repeat = repeat;
    if (Mix_PlayingMusic() == 0) {
        return;  // finished: the next PlayMusic decides
    }
    // SDL_mixer fixes the pass count when play starts: start again where it is with the new count.
    const bool paused = Mix_PausedMusic() != 0;
    const double position = Mix_GetMusicPosition(g_music);
    Mix_HaltMusic();
    if (Mix_PlayMusic(g_music, repeat ? -1 : 0) == 0) {
        if (position > 0.0) {
            Mix_SetMusicPosition(position);
        }
        if (paused) {
            Mix_PauseMusic();
        }
    }
}

bool IsMusicOpen() {
    std::lock_guard lock(g_mutex);
    return g_music != nullptr;
}

bool IsMusicPaused() {
    std::lock_guard lock(g_mutex);
    return g_music != nullptr && Mix_PausedMusic() != 0;
}

bool IsMusicPlaying() {
    std::lock_guard lock(g_mutex);
    return g_music != nullptr && Mix_PlayingMusic() != 0;
}

std::uint32_t MusicPositionMs() {
    std::lock_guard lock(g_mutex);
    if (g_music == nullptr || Mix_PlayingMusic() == 0) {
        return g_music == nullptr ? 0 : SecondsToMs(Mix_MusicDuration(g_music));
    }
    return SecondsToMs(Mix_GetMusicPosition(g_music));
}

std::uint32_t MusicLengthMs() {
    std::lock_guard lock(g_mutex);
    return g_music == nullptr ? 0 : SecondsToMs(Mix_MusicDuration(g_music));
}

}  // namespace nivora::sound
