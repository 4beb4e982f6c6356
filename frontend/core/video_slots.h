// The video players: the layout's and the selected game's video slots, and the full-screen video
// drawn over the display. UI thread only.
#pragma once

#include <string>

class IVideoSlots {
public:
    virtual ~IVideoSlots() = default;

    // Stops every slot (their owners open them again when they are next drawn).
    virtual void StopAll() = 0;
    // Stops the selected game's snapshot and custom videos (slots 8 to 10) and the layout's
    // background video (slot 11).
    virtual void StopGameMediaVideos() = 0;
    // The display's mirror flag, the slots' sound and the game videos' speed from the record.
    virtual void ApplySettings() = 0;

    // A full-screen window exists (open, playing or ended, until it is closed).
    virtual bool FullScreenExists() = 0;
    virtual bool FullScreenPlaying() = 0;
    // Plays FILE over the whole display, closing one still open first.
    virtual void PlayFullScreen(const std::string& file) = 0;
    virtual void StopFullScreen() = 0;
    virtual void CloseFullScreen() = 0;
    // The full-screen video's newest picture over the whole back surface.
    virtual void DrawFullScreen() = 0;
};
