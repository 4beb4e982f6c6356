// The background music: one player whose sound accompanies the screens (a layout's or a screen's
// music, a jukebox's songs, or a video's sound track). UI thread only.
#pragma once

#include <string>

class IMusicPlayer {
public:
    virtual ~IMusicPlayer() = default;

    // Open and not yet at the end.
    virtual bool Playing() = 0;
    // Starts FILE (Windows form) from its beginning; LOOP plays it again at its end.
    virtual void Start(const std::string& file, bool loop) = 0;
    // Stops and closes the player; nothing happens when none is open.
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};
