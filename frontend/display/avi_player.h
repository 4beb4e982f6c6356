// AVI animations and the two media windows.
//
// CAviPlayer decodes an AVI file frame by frame on a timer of its own, at the stream's frame rate
// (the loading-screen animation). Decoding goes on the timer's thread into a buffer held under
// m_csFrame; Draw copies that buffer into the player's surface under the same lock and stretches
// it onto the target, so a drawn picture is never half decoded. The destructor stops (joins) the
// timer before anything goes.
//
// The media windows: a full-screen video player drawn over the display, and a background player
// whose sound accompanies the screens (music, a jukebox's songs, or a video's sound track). The
// wrappers below start, stop, pause, resume and poll them; "playing" means open and not yet at the
// end. UI thread only.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "frontend/display/dx_display.h"
#include "platform/media/avi_decoder.h"
#include "platform/sound/periodic_timer.h"
#include "platform/video/surface.h"

class CAviPlayer {
public:
    // Opens FILE_NAME (Windows form) and prepares decoding; a file that cannot be opened, or whose
    // stream has a rate or a scale of 0, leaves the player without a stream (never playable).
    // SURFACE_MAKER makes the picture surface (plain memory when null).
    CAviPlayer(const std::string& file_name, SurfaceMaker* surface_maker, bool repeat);
    virtual ~CAviPlayer();
    CAviPlayer(const CAviPlayer&) = delete;
    CAviPlayer& operator=(const CAviPlayer&) = delete;

    // Starts the frame timer and shows frame 0; true when the timer runs.
    virtual bool Start();
    // Stops the timer (joined: no frame is being decoded once this returns).
    virtual void Stop();
    // A stream of 12 to 32 bits per pixel.
    virtual bool IsPlayable();
    // Decodes frame INDEX into the frame buffer; nothing when not playing or INDEX is not below the
    // frame count.
    virtual void ShowFrame(int index);
    // Advances to the next frame (back to 0 after the last with repeat; without, the index runs on
    // and the last picture stays) and shows it; -1 when not playing, else 0.
    virtual int NextFrame();

    // The timer's callback.
    static void TimerProc(CAviPlayer* player) { player->NextFrame(); }

    // Copies the current picture into the surface and stretches it onto RECT of TARGET.
    DxResult Draw(const nivora::video::Rect& rect, nivora::video::Surface* target);

    // Why the stream is not playable ("" when it is).
    const std::string& LastError() const { return m_strError; }

    std::atomic<bool> m_bPlaying{false};
    std::atomic<std::int32_t> m_nFrame{0};
    std::int32_t m_nFrameCount = 0;
    std::uint8_t m_bRepeat = 0;
    std::int32_t m_nFramesPerSecond = 0;
    nivora::sound::PeriodicTimer m_uTimer;
    std::int32_t m_nFramePeriod = 0;
    nivora::video::Rect m_rcFrame{};
    std::mutex m_csFrame;
    std::unique_ptr<nivora::video::Surface> m_pAviSurface;

private:
    std::mutex m_csDecode;           // the decoder and the picture being decoded (timer thread)
    nivora::media::AviDecoder m_Decoder;
    nivora::video::Surface m_Decoded;  // decoded off the lock, then swapped into m_OutBuffer
    nivora::video::Surface m_OutBuffer;  // under m_csFrame
    bool m_bFresh = false;               // under m_csFrame: m_OutBuffer holds a picture not yet copied
    bool m_bHasPicture = false;          // under m_csFrame
    std::string m_strError;
};

extern CAviPlayer* g_pLoadingAvi;
extern bool g_bLoadingAviPlaying;

// Plays LOADING_SCREEN as the looping loading animation when it names an AVI file (it contains
// ".avi" or ".AVI") that exists and is playable; the player goes to g_pLoadingAvi. false otherwise
// (g_pLoadingAvi then null). Any previous animation is deleted first.
bool StartIntroAvi(const std::string& loading_screen);
// The same with LOADINGSCREEN of the configuration.
bool StartIntroAvi();
// Stops and deletes the loading animation.
void StopIntroAvi();

// ---- Media windows -------------------------------------------------------------------------

extern bool g_bVideoWindowPlaying;

// Plays FILE_NAME (Windows form) over the whole display, closing a full-screen video still open
// first. A file that cannot be played leaves no window; g_bVideoWindowPlaying is set either way.
void PlayFullScreenVideo(const std::string& file_name);
// Unless a full-screen video plays, (re)starts the background player with FILE_NAME: music files
// (MP3, OGG, WAV and the like) play as music, anything else as a video whose sound alone is heard.
void KeepBackgroundVideoLooping(const std::string& file_name);
void StopFullScreenVideo();
void StopBackgroundVideo();
// A window exists (open, playing or ended, until it is closed).
bool FullScreenVideoExists();
bool BackgroundVideoExists();
// Position below length. A poll that finds the end clears g_bVideoWindowPlaying (and, for the
// background, g_bBackgroundVideoPaused).
bool IsFullScreenVideoPlaying();
bool IsBackgroundVideoPlaying();
void PauseFullScreenVideo();
void ResumeFullScreenVideo();
void PauseBackgroundVideo();
void ResumeBackgroundVideo();
void EnableBackgroundVideoRepeat();
void DisableBackgroundVideoRepeat();
// Closes the full-screen window (its end found by the frame step).
void CloseFullScreenVideo();
// Draws the full-screen video's newest picture over TARGET's RECT (the display's back surface over
// the display size when TARGET is null); true when a picture was drawn. The frame step of the
// full-screen video mode calls it, then presents.
bool DrawFullScreenVideo(nivora::video::Surface* target = nullptr, const nivora::video::Rect* rect = nullptr);
// Position and length of the background media in milliseconds (0 when none).
std::uint32_t BackgroundVideoPositionMs();
std::uint32_t BackgroundVideoLengthMs();
