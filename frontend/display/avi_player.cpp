#include "frontend/display/avi_player.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "frontend/core/front_end_config.h"
#include "frontend/core/front_end_state.h"
#include "platform/files/files.h"
#include "platform/media/video_player.h"
#include "platform/sound/music.h"
#include "platform/system/system.h"

CAviPlayer* g_pLoadingAvi = nullptr;
bool g_bLoadingAviPlaying = false;
bool g_bVideoWindowPlaying = false;

CAviPlayer::CAviPlayer(const std::string& file_name, SurfaceMaker* surface_maker, bool repeat)
    : m_bRepeat(repeat ? 1 : 0) {
    const auto path = nivora::files::Resolve(file_name, nivora::files::EntryKind::File);
    if (!path) {
        m_strError = "animation not found: " + file_name;
        return;
    }
    if (!m_Decoder.Open(*path, &m_strError)) {
        return;  // no stream: never playable
    }
    const auto& header = m_Decoder.Header();
    m_nFrameCount = static_cast<std::int32_t>(std::min<std::uint32_t>(m_Decoder.FrameCount(), 0x7FFFFFFF));
    m_nFramesPerSecond = static_cast<std::int32_t>(nivora::media::FramesPerSecond(header.rate, header.scale));
    m_nFramePeriod = static_cast<std::int32_t>(m_Decoder.PeriodMs());
    m_rcFrame = nivora::video::Rect{0, 0, m_Decoder.Width(), m_Decoder.Height()};
    m_pAviSurface = surface_maker ? surface_maker->CreateSurface(m_Decoder.Width(), m_Decoder.Height())
                                  : std::make_unique<nivora::video::Surface>(m_Decoder.Width(), m_Decoder.Height());
    if (!m_pAviSurface) {
        m_strError = "no picture surface for " + file_name;
        m_Decoder.Close();
        return;
    }
    m_OutBuffer.Resize(m_Decoder.Width(), m_Decoder.Height());
}

CAviPlayer::~CAviPlayer() { Stop(); }

bool CAviPlayer::Start() {
    if (!m_Decoder.IsOpen() || m_nFramePeriod <= 0) {
        return false;
    }
    m_nFrame = 0;
    m_bPlaying = m_uTimer.Start(static_cast<std::uint32_t>(m_nFramePeriod), [this] { TimerProc(this); });
    ShowFrame(0);
    return m_bPlaying;
}

void CAviPlayer::Stop() {
    m_bPlaying = false;
    m_uTimer.Stop();
}

bool CAviPlayer::IsPlayable() { return m_Decoder.IsPlayable(); }

void CAviPlayer::ShowFrame(int index) {
    if (!m_bPlaying || index < 0 || index >= m_nFrameCount) {
        return;
    }
    std::lock_guard decode(m_csDecode);
    if (!m_Decoder.DecodeFrame(static_cast<std::uint32_t>(index), m_Decoded)) {
        return;
    }
    std::lock_guard frame(m_csFrame);
    if (m_Decoded.Width() == m_OutBuffer.Width() && m_Decoded.Height() == m_OutBuffer.Height()) {
        std::copy_n(m_Decoded.Data(),
                    static_cast<std::size_t>(m_Decoded.Width()) * static_cast<std::size_t>(m_Decoded.Height()),
                    m_OutBuffer.Data());
        m_bFresh = true;
        m_bHasPicture = true;
    }
}

int CAviPlayer::NextFrame() {
    if (!m_bPlaying) {
        return -1;
    }
    std::int32_t next = m_nFrame + 1;
    if (next == m_nFrameCount && m_bRepeat) {
        next = 0;
    }
    if (next < 0) {
        next = m_nFrameCount;  // ran on for 2^31 frames without repeat: stays past the end
    }
    m_nFrame = next;
    ShowFrame(next);
    return 0;
}

DxResult CAviPlayer::Draw(const nivora::video::Rect& rect, nivora::video::Surface* target) {
    if (!m_pAviSurface || target == nullptr) {
        return DxResult::NoSurface;
    }
    {
        std::lock_guard frame(m_csFrame);
        if (m_bFresh && m_OutBuffer.Width() == m_pAviSurface->Width() && m_OutBuffer.Height() == m_pAviSurface->Height()) {
            std::copy_n(m_OutBuffer.Data(),
                        static_cast<std::size_t>(m_OutBuffer.Width()) * static_cast<std::size_t>(m_OutBuffer.Height()),
                        m_pAviSurface->Data());
            m_bFresh = false;
        }
    }
    const auto result = nivora::video::Blit(*target, rect, *m_pAviSurface, m_rcFrame);
    return result == nivora::video::BlitResult::Ok ? DxResult::Ok : DxResult::InvalidRect;
}

bool StartIntroAvi(const std::string& loading_screen) {
    StopIntroAvi();
    const bool named_avi =
        loading_screen.find(".avi") != std::string::npos || loading_screen.find(".AVI") != std::string::npos;
    if (!named_avi || !nivora::files::FileExists(loading_screen)) {
        return false;
    }
    g_pLoadingAvi = new CAviPlayer(loading_screen, g_DxDisplay.m_pDD7, true);
    if (!g_pLoadingAvi->IsPlayable()) {
        nivora::sys::Trace("Loading animation: " + g_pLoadingAvi->LastError() + "\r\n");
        delete g_pLoadingAvi;
        g_pLoadingAvi = nullptr;
        return false;
    }
    g_bLoadingAviPlaying = g_pLoadingAvi->Start();
    return g_bLoadingAviPlaying;
}

bool StartIntroAvi() { return StartIntroAvi(g_Config.m_strLoadingScreen); }

void StopIntroAvi() {
    delete g_pLoadingAvi;  // the destructor joins the timer
    g_pLoadingAvi = nullptr;
    g_bLoadingAviPlaying = false;
}

// ---- Media windows -------------------------------------------------------------------------

namespace {

struct MediaWindow {
    bool exists = false;
    bool music = false;  // the background plays through the music stream
    nivora::media::VideoPlayer player;
};

MediaWindow& FullScreen() {
    static MediaWindow window;
    return window;
}
MediaWindow& Background() {
    static MediaWindow window;
    return window;
}

bool IsMusicFile(const std::string& file_name) {
    static constexpr std::array<std::string_view, 11> kMusic = {".mp3", ".ogg", ".wav", ".flac", ".mid", ".midi",
                                                               ".mod", ".xm",  ".s3m", ".it",   ".opus"};
    const std::string lower = nivora::files::ToLowerAscii(file_name);
    return std::any_of(kMusic.begin(), kMusic.end(), [&](std::string_view ext) {
        return lower.size() >= ext.size() && lower.compare(lower.size() - ext.size(), ext.size(), ext) == 0;
    });
}

void CloseWindow(MediaWindow& window) {
    if (window.music) {
        nivora::sound::StopMusic();
    }
    window.player.Close();
    window.exists = false;
    window.music = false;
}

}  // namespace

void PlayFullScreenVideo(const std::string& file_name) {
    MediaWindow& window = FullScreen();
    CloseWindow(window);  // a new video replaces the one still shown
    g_bVideoWindowPlaying = true;
    const auto path = nivora::files::Resolve(file_name, nivora::files::EntryKind::File);
    if (!path) {
        nivora::sys::Trace("Full-screen video not found: " + file_name + "\r\n");
        return;
    }
    nivora::media::VideoOptions options;
    options.loop = false;
    if (g_DxDisplay.m_nDisplayWidth > 0 && g_DxDisplay.m_nDisplayHeight > 0) {
        options.width = g_DxDisplay.m_nDisplayWidth;
        options.height = g_DxDisplay.m_nDisplayHeight;
    }
    if (!window.player.Open(*path, options)) {
        nivora::sys::Trace("Full-screen video: " + window.player.LastError() + "\r\n");
        return;
    }
    window.exists = true;
}

void KeepBackgroundVideoLooping(const std::string& file_name) {
    if (IsFullScreenVideoPlaying()) {
        return;
    }
    g_bVideoWindowPlaying = false;
    MediaWindow& window = Background();
    CloseWindow(window);
    const auto path = nivora::files::Resolve(file_name, nivora::files::EntryKind::File);
    if (!path) {
        nivora::sys::Trace("Background media not found: " + file_name + "\r\n");
        return;
    }
    std::string error;
    bool started = false;
    if (IsMusicFile(file_name)) {
        started = window.music = nivora::sound::PlayMusic(*path, false, &error);
    }
    if (!started) {
        // A video whose sound alone is heard: its pictures are made small and seldom.
        nivora::media::VideoOptions options;
        options.width = 16;
        options.height = 16;
        options.loop = false;
        options.frame_interval_ms = 1000;
        started = window.player.Open(*path, options);
        if (!started) {
            error = window.player.LastError();
            started = window.music = nivora::sound::PlayMusic(*path, false, &error);
        }
    }
    if (!started) {
        nivora::sys::Trace("Background media: " + error + "\r\n");
        return;
    }
    window.exists = true;
    g_bVideoWindowPlaying = true;
}

void StopFullScreenVideo() {
    CloseWindow(FullScreen());
    g_bVideoWindowPlaying = false;
}

void StopBackgroundVideo() {
    MediaWindow& window = Background();
    if (!window.exists) {
        return;
    }
    CloseWindow(window);
    g_bVideoWindowPlaying = false;
    g_bBackgroundVideoPaused = false;
}

bool FullScreenVideoExists() { return FullScreen().exists; }
bool BackgroundVideoExists() { return Background().exists; }

bool IsFullScreenVideoPlaying() {
    const MediaWindow& window = FullScreen();
    if (window.exists && window.player.IsOpen() && !window.player.Ended()) {
        return true;
    }
    g_bVideoWindowPlaying = false;
    return false;
}

bool IsBackgroundVideoPlaying() {
    const MediaWindow& window = Background();
    if (!window.exists) {
        return false;
    }
    const bool playing =
        window.music ? nivora::sound::IsMusicPlaying() : (window.player.IsOpen() && !window.player.Ended());
    if (!playing) {
        g_bVideoWindowPlaying = false;
        g_bBackgroundVideoPaused = false;
    }
    return playing;
}

void PauseFullScreenVideo() {
    if (IsFullScreenVideoPlaying()) {
        FullScreen().player.Pause();
    }
}

void ResumeFullScreenVideo() {
    if (IsFullScreenVideoPlaying()) {
        FullScreen().player.Resume();
    }
}

void PauseBackgroundVideo() {
    if (!IsBackgroundVideoPlaying()) {
        return;
    }
    if (Background().music) {
        nivora::sound::PauseMusic();
    } else {
        Background().player.Pause();
    }
}

void ResumeBackgroundVideo() {
    if (!IsBackgroundVideoPlaying()) {
        return;
    }
    if (Background().music) {
        nivora::sound::ResumeMusic();
    } else {
        Background().player.Resume();
    }
}

namespace {

void SetBackgroundRepeat(bool repeat) {
    MediaWindow& window = Background();
    if (!window.exists) {
        return;
    }
    if (window.music) {
        nivora::sound::SetMusicRepeat(repeat);
    } else {
        window.player.SetLoop(repeat);
    }
}

}  // namespace

void EnableBackgroundVideoRepeat() { SetBackgroundRepeat(true); }
void DisableBackgroundVideoRepeat() { SetBackgroundRepeat(false); }

void CloseFullScreenVideo() { CloseWindow(FullScreen()); }

bool DrawFullScreenVideo(nivora::video::Surface* target, const nivora::video::Rect* rect) {
    const MediaWindow& window = FullScreen();
    if (!window.exists) {
        return false;
    }
    nivora::video::Surface* surface = target ? target : g_DxDisplay.m_pBack;
    if (surface == nullptr) {
        return false;
    }
    const nivora::video::Rect whole =
        rect ? *rect
             : nivora::video::Rect{0, 0, g_DxDisplay.m_nDisplayWidth > 0 ? g_DxDisplay.m_nDisplayWidth : surface->Width(),
                                   g_DxDisplay.m_nDisplayHeight > 0 ? g_DxDisplay.m_nDisplayHeight : surface->Height()};
    return window.player.DrawFrame(*surface, whole);
}

std::uint32_t BackgroundVideoPositionMs() {
    const MediaWindow& window = Background();
    if (!window.exists) {
        return 0;
    }
    return window.music ? nivora::sound::MusicPositionMs() : window.player.PositionMs();
}

std::uint32_t BackgroundVideoLengthMs() {
    const MediaWindow& window = Background();
    if (!window.exists) {
        return 0;
    }
    return window.music ? nivora::sound::MusicLengthMs() : window.player.LengthMs();
}
