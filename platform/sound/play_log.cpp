#include "platform/sound/play_log.h"

#include <mutex>

#include "platform/sound/private/play_log_note.h"

namespace nivora::sound {

namespace {

std::mutex g_log_mutex;
bool g_recording = false;
std::vector<std::string> g_plays;

}  // namespace

void RecordPlays(bool on) {
    std::lock_guard lock(g_log_mutex);
    g_recording = on;
    g_plays.clear();
}

std::vector<std::string> RecordedPlays() {
    std::lock_guard lock(g_log_mutex);
    return g_plays;
}

namespace detail {

void NotePlay(std::string what) {
    std::lock_guard lock(g_log_mutex);
    if (g_recording) g_plays.push_back(std::move(what));
}

}  // namespace detail

}  // namespace nivora::sound
