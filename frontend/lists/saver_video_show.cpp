/*
 * Plays a list of videos as a screen saver, either one at a time over the whole layout or in
 * several windows at once. The constructor prepares the windows from the settings, and Frame is
 * then called repeatedly until it returns false. Mode 1 has windows that bounce about, mode 2 a
 * fixed grid, and a show without windows falls back to the single video. Drawing, key state, clock
 * and presenting all go through the host, so the show itself does not touch the globals; the
 * functions at the end supply them.
 */
#include "frontend/lists/saver_video_show.h"

#include <algorithm>

#include "frontend/core/front_end_config.h"
#include "frontend/display/dx_display.h"
#include "frontend/display/oriented_sprite.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/str_array.h"
#include "platform/events/message_queue.h"
#include "platform/system/system.h"

// LOW is included and HIGH is not: a range of 1 to 4 gives 1, 2 or 3. An empty range returns LOW
// without advancing the state, which also avoids a remainder by zero.
int CSaverRandom::InRange(int low, int high) {
    if (high <= low) return low;
    m_nState = m_nState * 214013U + 2531011U;
    const auto value = static_cast<int>((m_nState >> 16) & 0x7FFFU);
    return low + value % (high - low);
}

// The draws share one state, so changing their order changes every window that follows from the
// same seed. A window may start partly past the right or bottom edge; MoveSaverWindow then turns
// it back.
SaverWindowMotion NewSaverWindow(CSaverRandom& random, int layout_width, int layout_height) {
    SaverWindowMotion w;
    w.x = random.InRange(0, layout_width);
    w.y = random.InRange(0, layout_height);
    w.size = random.InRange(100, 200);
    w.direction = random.InRange(0, 3);
    w.dx = random.InRange(1, 4);
    w.dy = random.InRange(1, 4);
    return w;
}

// Direction 0 is right and down, 1 left and down, 2 right and up, 3 left and up. The position is
// not clamped, so a window can overshoot an edge by up to one step before it turns. In a corner
// the second test wins and the other edge is dealt with on the next frame.
void MoveSaverWindow(SaverWindowMotion& w, int layout_width, int layout_height) {
    const int right = layout_width - w.size;
    const int bottom = layout_height - w.size;
    switch (w.direction) {
    case 0:
        w.x += w.dx;
        w.y += w.dy;
        if (w.x > right) w.direction = 1;
        if (w.y > bottom) w.direction = 2;
        break;
    case 1:
        w.x -= w.dx;
        w.y += w.dy;
        if (w.x < 0) w.direction = 0;
        if (w.y > bottom) w.direction = 3;
        break;
    case 2:
        w.x += w.dx;
        w.y -= w.dy;
        if (w.x > right) w.direction = 3;
        if (w.y < 0) w.direction = 0;
        break;
    default:
        w.x -= w.dx;
        w.y -= w.dy;
        if (w.x < 0) w.direction = 2;
        if (w.y < 0) w.direction = 1;
        break;
    }
}

// Cells run left to right, five to a row. On a 1000 x 600 layout, cell 7 is column 2 of row 1, at
// 400, 200 and 200 x 200.
ListPlace SaverGridCell(int i, int layout_width, int layout_height) {
    const int w = layout_width / 5;
    const int h = layout_height / 3;
    return ListPlace{(i % 5) * w, (i / 5) * h, w, h};
}

// Any index at or past the last video goes to 0, so it also brings a window number larger than the
// video list back into range.
int NextSaverVideo(int index, int count) { return index + 1 >= count ? 0 : index + 1; }

int SaverWindowCount(int video_max) { return std::clamp(video_max, 0, kMaxSaverWindows); }

CSaverVideoShow::CSaverVideoShow(ISaverShowHost& host, SaverShowSettings settings)
    : m_Host(host), m_Settings(std::move(settings)) {
    if (m_Settings.videos.empty()) {
        m_bDone = true;
        return;
    }
    // Any other mode leaves the window list empty, which is what Frame and Open test to choose the
    // single video. Mode 1 with a window count of 0 ends up there too.
    if (m_Settings.mode != 1 && m_Settings.mode != 2) return;
    CSaverRandom random(m_Host.Now());
    const int count = m_Settings.mode == 2 ? kMaxSaverWindows : SaverWindowCount(m_Settings.video_max);
    m_aWindows.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Window& w = m_aWindows[static_cast<std::size_t>(i)];
        if (m_Settings.mode == 1) {
            w.motion = NewSaverWindow(random, m_Settings.layout_width, m_Settings.layout_height);
        } else {
            const ListPlace cell = SaverGridCell(i, m_Settings.layout_width, m_Settings.layout_height);
            // The size holds only the cell's width; WindowFrame works out the height again from
            // the layout. The steps are 0 because grid windows do not move.
            w.motion = SaverWindowMotion{cell.x, cell.y, cell.width, 0, 0, 0};
        }
        w.video_index = i;  // ended: the first frame opens the video after it
        ListPictureLoad load;
        load.file = m_Settings.frame_picture;
        load.color_key = m_Settings.transparent_color;
        w.frame = m_Host.Sink().LoadPicture(load);
    }
}

CSaverVideoShow::~CSaverVideoShow() = default;

std::unique_ptr<IListVideo> CSaverVideoShow::Open(int index) {
    const std::string& name = m_Settings.videos[static_cast<std::size_t>(index)];
    return m_Host.Sink().OpenVideo(m_Settings.folder + "\\" + name, m_Settings.sound,
                                   m_aWindows.empty() ? 7 : -1);
}

// Once it has returned false it keeps doing so. Windows and videos are released at that point, not
// only when the show is destroyed.
bool CSaverVideoShow::Frame() {
    if (m_bDone) return false;
    const bool more = m_aWindows.empty() ? PlainFrame() : WindowFrame();
    if (!more) {
        m_bDone = true;
        m_aWindows.clear();
        m_pPlainVideo.reset();
    }
    return more;
}

bool CSaverVideoShow::PlainFrame() {
    const int count = static_cast<int>(m_Settings.videos.size());
    if (!m_pPlainVideo || m_pPlainVideo->HasEnded()) {
        // The finished video is released before the next is opened, so the two are not open
        // together.
        m_pPlainVideo.reset();
        m_nPlainIndex = NextSaverVideo(m_nPlainIndex, count);
        m_pPlainVideo = Open(m_nPlainIndex);
    }
    if (m_Host.StopKeyDown()) return false;
    // A video that does not open counts as ended: the next frame takes the next one.
    if (m_pPlainVideo) {
        m_Host.Sink().DrawVideo(*m_pPlainVideo, ListPlace{0, 0, m_Settings.layout_width, m_Settings.layout_height});
    }
    m_Host.Present();
    return true;
}

bool CSaverVideoShow::WindowFrame() {
    IListDrawSink& sink = m_Host.Sink();
    const int count = static_cast<int>(m_Settings.videos.size());
    const nivora::video::Rect area =
        m_Settings.border ? nivora::video::Rect{8, 8, 313, 313} : nivora::video::Rect{0, 0, 320, 320};
    sink.ClearBack();
    bool stop = false;
    for (Window& w : m_aWindows) {
        if (m_Settings.mode == 1) MoveSaverWindow(w.motion, m_Settings.layout_width, m_Settings.layout_height);
        if (!w.video || w.video->HasEnded()) {
            w.video.reset();
            w.video_index = NextSaverVideo(w.video_index, count);
            w.video = Open(w.video_index);
        }
        // The first pressed key sticks for the rest of the loop: the remaining windows release
        // their videos and are not drawn, and the unfinished frame is not presented.
        stop = stop || m_Host.StopKeyDown();
        if (stop) {
            w.video.reset();
            continue;
        }
        // If the video did not open, the window is still drawn with whatever its picture held
        // before.
        if (w.video) w.frame->TakeVideoFrameAt(*w.video, area);
        const int height = m_Settings.mode == 2 ? m_Settings.layout_height / 3 : w.motion.size;
        w.frame->Draw(ListPlace{w.motion.x, w.motion.y, w.motion.size, height}, 255);
    }
    if (stop) return false;
    m_Host.Present();
    return true;
}

namespace {

class CProgramSaverShowHost : public ISaverShowHost {
public:
    IListDrawSink& Sink() override { return DisplayListSink(); }
    bool StopKeyDown() override {
        // The key state is what the window's last events said: take them in first.
        if (m_pQueue) m_pQueue->Peek(false);
        for (KeyMapIndex key : {KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_UP}) {
            if (g_DxDisplay.IsKeyDown(g_Config.m_KeyMap[static_cast<std::size_t>(key)])) return true;
        }
        return false;
    }
    void Present() override {
        PresentOriented(g_Config.m_nLayoutOrientation, g_Config.m_nLayoutResolutionX, g_Config.m_nLayoutResolutionY);
    }
    std::uint32_t Now() override { return nivora::sys::TickCount(); }
    nivora::events::MessageQueue* m_pQueue = nullptr;
};

}  // namespace

// There is one host for the whole program, and each call replaces its queue. The pointer is not
// owned, so the queue must outlive the show; null simply skips the event check.
ISaverShowHost& ProgramSaverShowHost(nivora::events::MessageQueue* queue) {
    static CProgramSaverShowHost host;
    host.m_pQueue = queue;
    return host;
}

// Blocks the caller until a stop key ends the show, or returns at once when there are no videos.
void RunVideoScreenSaver(ISaverShowHost& host, SaverShowSettings settings) {
    CSaverVideoShow show(host, std::move(settings));
    while (show.Frame()) {
    }
}

void RunVideoScreenSaver(nivora::events::MessageQueue* queue) {
    // The limit is written back to g_Config, so other readers of the setting see the reduced
    // number as well.
    if (g_Config.m_nScreenSaverVideoMax > kMaxSaverWindows) g_Config.m_nScreenSaverVideoMax = kMaxSaverWindows;
    SaverShowSettings s;
    s.videos = g_aSaverVideos.Items();
    s.folder = g_Config.m_strScreenSaverVideoDir;
    s.mode = g_Config.m_nScreenSaverVideoMode;
    s.video_max = g_Config.m_nScreenSaverVideoMax;
    s.sound = g_Config.m_bScreenSaverUseVideoSound == "YES";
    s.border = g_Config.m_bScreenSaverVideoBorder == "YES";
    s.layout_width = g_Config.m_nLayoutResolutionX;
    s.layout_height = g_Config.m_nLayoutResolutionY;
    s.transparent_color = static_cast<std::uint32_t>(g_Config.m_nTransparentColor);
    RunVideoScreenSaver(ProgramSaverShowHost(queue), std::move(s));
}
