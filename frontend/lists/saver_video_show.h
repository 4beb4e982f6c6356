// The screen saver's video show: the saver videos one after another over the whole screen, up to
// fifteen framed videos bouncing over the screen, or fifteen framed videos in a grid, until the
// player holds a direction key (DOWN, LEFT, RIGHT or UP of the key map).
//
// The show is a closed loop on the UI thread: it handles no window message and runs no script,
// but pumps the window's events once per frame so that the key state it polls is current. Every
// window is drawn clipped to the back surface, windows partly off screen included.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/lists/text_list_sink.h"

namespace nivora::events {
class MessageQueue;
}

inline constexpr int kMaxSaverWindows = 15;

// The show's random numbers: a 15-bit linear congruential generator seeded from the tick count.
class CSaverRandom {
public:
    explicit CSaverRandom(std::uint32_t seed) : m_nState(seed) {}
    // LOW plus a random value modulo (HIGH - LOW); LOW itself when HIGH is not above LOW.
    int InRange(int low, int high);

private:
    std::uint32_t m_nState;
};

// A moving window's place and motion.
struct SaverWindowMotion {
    int x = 0, y = 0;
    int size = 0;       // width and height
    int direction = 0;  // 0 right-down, 1 left-down, 2 right-up, 3 left-up
    int dx = 0, dy = 0;
    friend bool operator==(const SaverWindowMotion&, const SaverWindowMotion&) = default;
};

// A new moving window on a LAYOUT_WIDTH x LAYOUT_HEIGHT screen: anywhere on it, 100 to 199 pixels,
// direction 0 to 2, speeds 1 to 3.
SaverWindowMotion NewSaverWindow(CSaverRandom& random, int layout_width, int layout_height);
// One frame of motion, then the edge tests (the later test wins).
void MoveSaverWindow(SaverWindowMotion& window, int layout_width, int layout_height);
// Cell I (0 to 14) of the grid of 5 columns and 3 rows.
ListPlace SaverGridCell(int i, int layout_width, int layout_height);
// The video after INDEX in a list of COUNT, from the first again after the last.
int NextSaverVideo(int index, int count);
// SCREENSAVERVIDEOMAX kept to 0..15.
int SaverWindowCount(int video_max);

// What the show asks of the front end around it.
class ISaverShowHost {
public:
    virtual ~ISaverShowHost() = default;
    virtual IListDrawSink& Sink() = 0;
    // Pumps the window's events, then tests the four stop keys.
    virtual bool StopKeyDown() = 0;
    virtual void Present() = 0;
    virtual std::uint32_t Now() = 0;
};

// The program's host: g_DxDisplay, the key map of g_Config, PresentOriented and QUEUE's event
// source (null: events are not pumped).
ISaverShowHost& ProgramSaverShowHost(nivora::events::MessageQueue* queue);

struct SaverShowSettings {
    std::vector<std::string> videos;  // g_aSaverVideos
    std::string folder;               // SCREENSAVERVIDEODIR
    int mode = 0;                     // SCREENSAVERVIDEOMODE
    int video_max = 5;                // SCREENSAVERVIDEOMAX
    bool sound = true;                // SCREENSAVERUSEVIDEOSOUND
    bool border = true;               // SCREENSAVERVIDEOBORDER
    int layout_width = 640, layout_height = 480;
    std::uint32_t transparent_color = 0;
    std::string frame_picture = "systemLayout\\videozone.png";
};

// The show, one frame at a time (RunVideoScreenSaver loops it).
class CSaverVideoShow {
public:
    CSaverVideoShow(ISaverShowHost& host, SaverShowSettings settings);
    ~CSaverVideoShow();
    // One frame; false once the show has ended (a stop key, or no video).
    bool Frame();

    struct Window {
        SaverWindowMotion motion;
        int video_index = 0;
        std::unique_ptr<IListVideo> video;  // null: ended, the next frame opens the next video
        std::unique_ptr<IListPicture> frame;
    };
    const std::vector<Window>& Windows() const { return m_aWindows; }
    int VideoIndex() const { return m_nPlainIndex; }

private:
    std::unique_ptr<IListVideo> Open(int index);
    bool PlainFrame();
    bool WindowFrame();

    ISaverShowHost& m_Host;
    SaverShowSettings m_Settings;
    std::vector<Window> m_aWindows;
    std::unique_ptr<IListVideo> m_pPlainVideo;
    int m_nPlainIndex = -1;
    bool m_bDone = false;
};

// Plays the show of g_Config's settings and g_aSaverVideos until a stop key is down. SCREENSAVER-
// VIDEOMAX above 15 is written back as 15. QUEUE: the program's message queue, whose source is
// pumped every frame (null in tests).
void RunVideoScreenSaver(nivora::events::MessageQueue* queue = nullptr);
void RunVideoScreenSaver(ISaverShowHost& host, SaverShowSettings settings);
