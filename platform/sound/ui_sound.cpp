#include "platform/sound/ui_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <mutex>

#include "platform/sound/audio_output.h"
#include "platform/sound/private/mixer.h"
#include "platform/sound/private/play_log_note.h"

namespace nivora::sound {
namespace {

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

std::mutex g_mutex;
std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, ChunkDeleter>> g_chunks;

}  // namespace

namespace detail {

void ReleaseUiSounds() {
    std::lock_guard lock(g_mutex);
    Mix_HaltChannel(kUiSoundChannel);
    g_chunks.clear();
}

}  // namespace detail

bool PlayUiSound(const std::filesystem::path& path, std::string* error) {
    if (!OpenAudio(error)) {
        return false;
    }
    std::lock_guard lock(g_mutex);
    auto found = g_chunks.find(path);
    if (found == g_chunks.end()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {  // a pipe would block the reader
            if (error) {
                *error = "cannot play " + path.string() + ": not a regular file";
            }
            return false;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) {
            if (error) {
                *error = "cannot play " + path.string() + ": " + SDL_GetError();
            }
            return false;
        }
        found = g_chunks.emplace(path, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk)).first;
    }
    Mix_HaltChannel(detail::kUiSoundChannel);
    if (Mix_PlayChannel(detail::kUiSoundChannel, found->second.get(), 0) < 0) {
        if (error) {
            *error = "cannot play " + path.string() + ": " + SDL_GetError();
        }
        return false;
    }
    detail::NotePlay("sound " + path.filename().string());
    return true;
}

void StopUiSound() {
    if (IsAudioOpen()) {
        Mix_HaltChannel(detail::kUiSoundChannel);
    }
}

bool IsUiSoundPlaying() { return IsAudioOpen() && Mix_Playing(detail::kUiSoundChannel) != 0; }

}  // namespace nivora::sound
