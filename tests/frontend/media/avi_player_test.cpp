#include "frontend/display/avi_player.h"

#include <gtest/gtest.h>

#include "frontend/core/front_end_state.h"
#include "media_test_support.h"
#include "platform/sound/music.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using nivora::testing::ClipSpec;
using nivora::testing::MakeRawAvi;
using nivora::testing::RawAviSpec;
using nivora::testing::TempDir;
using nivora::testing::WaitFor;
using nivora::video::Surface;

constexpr std::uint16_t kFrameColours555[] = {0x7C00, 0x001F, 0x7C1F};  // red, blue, magenta
constexpr std::uint16_t kFrameColours565[] = {0xF800, 0x001F, 0xF81F};

RawAviSpec ThreeFrames(std::uint32_t rate = 50, std::uint32_t scale = 1) {
    RawAviSpec spec;
    spec.width = 6;
    spec.height = 4;
    spec.rate = rate;
    spec.scale = scale;
    for (std::uint16_t c : kFrameColours555) {
        spec.frames.emplace_back(24, c);
    }
    return spec;
}

std::uint16_t Drawn(CAviPlayer& player) {
    Surface target(6, 4);
    player.Draw(target.Bounds(), &target);
    return target.At(3, 2);
}

TEST(AviPlayer, FramePeriodComesFromRateAndScale) {
    struct Case {
        std::uint32_t rate, scale;
        int period_ms, frames_per_second;
    };
    const Case cases[] = {{15, 1, 67, 15}, {30000, 1001, 33, 29}, {25, 1, 40, 25}, {1, 1, 1000, 1}};
    for (const auto& c : cases) {
        TempDir dir;
        CAviPlayer player(dir.Write("anim.avi", MakeRawAvi(ThreeFrames(c.rate, c.scale))).string(), nullptr, true);
        EXPECT_TRUE(player.IsPlayable()) << player.LastError();
        EXPECT_EQ(player.m_nFramePeriod, c.period_ms) << c.rate << "/" << c.scale;
        EXPECT_EQ(player.m_nFramesPerSecond, c.frames_per_second);
        EXPECT_EQ(player.m_nFrameCount, 3);
        EXPECT_EQ(player.m_rcFrame, (nivora::video::Rect{0, 0, 6, 4}));
    }
}

TEST(AviPlayer, StreamsWithoutTimingAreNeverPlayable) {
    for (auto [rate, scale] : {std::pair{0u, 1u}, std::pair{15u, 0u}}) {
        TempDir dir;
        CAviPlayer player(dir.Write("anim.avi", MakeRawAvi(ThreeFrames(rate, scale))).string(), nullptr, true);
        EXPECT_FALSE(player.IsPlayable());
        EXPECT_NE(player.LastError().find("frame rate"), std::string::npos) << player.LastError();
        EXPECT_FALSE(player.Start());
        EXPECT_FALSE(player.m_bPlaying);
        Surface target(4, 4);
        EXPECT_EQ(player.Draw(target.Bounds(), &target), DxResult::NoSurface);
    }
}

TEST(AviPlayer, RepeatingAnimationCyclesThroughItsFrames) {
    TempDir dir;
    CAviPlayer player(dir.Write("anim.avi", MakeRawAvi(ThreeFrames())).string(), nullptr, true);
    ASSERT_TRUE(player.Start());
    EXPECT_TRUE(player.m_uTimer.Running());
    EXPECT_EQ(Drawn(player), kFrameColours565[0]);  // frame 0 is shown by Start itself
    for (std::uint16_t want : {kFrameColours565[2], kFrameColours565[0], kFrameColours565[1]}) {
        ASSERT_TRUE(WaitFor([&] { return Drawn(player) == want; })) << want;
    }
    EXPECT_LT(player.m_nFrame, 3);
    player.Stop();
    EXPECT_EQ(player.NextFrame(), -1);
}

TEST(AviPlayer, WithoutRepeatTheLastPictureStaysWhileTheTimerRuns) {
    TempDir dir;
    CAviPlayer player(dir.Write("anim.avi", MakeRawAvi(ThreeFrames())).string(), nullptr, false);
    ASSERT_TRUE(player.Start());
    ASSERT_TRUE(WaitFor([&] { return player.m_nFrame > 5; }));
    EXPECT_TRUE(player.m_uTimer.Running());
    EXPECT_EQ(Drawn(player), kFrameColours565[2]);
}

TEST(AviPlayer, DeletingARunningPlayerJoinsItsTimer) {
    TempDir dir;
    const std::string path = dir.Write("anim.avi", MakeRawAvi(ThreeFrames(1000, 1))).string();
    for (int i = 0; i < 20; ++i) {
        auto player = std::make_unique<CAviPlayer>(path, nullptr, true);
        ASSERT_TRUE(player->Start());
        std::this_thread::sleep_for(std::chrono::milliseconds(i % 4));
        Drawn(*player);
        player.reset();
    }
}

TEST(StartIntroAvi, TakesOnlyExistingPlayableAviFiles) {
    TempDir dir;
    const std::string anim = MakeRawAvi(ThreeFrames(15, 1));
    RawAviSpec palette = ThreeFrames();
    palette.bit_count = 8;
    struct Case {
        const char* name;
        std::string bytes;  // "" leaves the file missing
        bool plays;
    };
    const Case cases[] = {
        {"loading.avi", anim, true},
        {"LOADING.AVI", anim, true},
        {"Loading.Avi", anim, false},  // neither ".avi" nor ".AVI" in the name
        {"loading.png", anim, false},
        {"gone.avi", "", false},
        {"palette.avi", MakeRawAvi(palette), false},
        {"no_rate.avi", MakeRawAvi(ThreeFrames(0, 1)), false},
    };
    for (const auto& c : cases) {
        const std::string path = c.bytes.empty() ? (dir / c.name).string() : dir.Write(c.name, c.bytes).string();
        EXPECT_EQ(StartIntroAvi(path), c.plays) << c.name;
        EXPECT_EQ(g_bLoadingAviPlaying, c.plays) << c.name;
        EXPECT_EQ(g_pLoadingAvi != nullptr, c.plays) << c.name;
        StopIntroAvi();
        EXPECT_EQ(g_pLoadingAvi, nullptr);
    }
}

class MediaWindowTest : public ::testing::Test {
protected:
    std::string Clip(const std::string& name, nivora::testing::Rgb colour, int frames = 6) {
        ClipSpec spec;
        spec.colours.assign(static_cast<std::size_t>(frames), colour);
        spec.sound = true;
        std::string error;
        EXPECT_TRUE(nivora::testing::WriteClip(dir_ / name, spec, &error)) << error;
        return (dir_ / name).string();
    }
    void TearDown() override {
        StopFullScreenVideo();
        StopBackgroundVideo();
        g_bVideoWindowPlaying = false;
        g_bBackgroundVideoPaused = false;
    }
    TempDir dir_;
};

TEST_F(MediaWindowTest, ANewFullScreenVideoClosesTheOneBefore) {
    PlayFullScreenVideo(Clip("first.avi", nivora::testing::kRed, 30));
    EXPECT_TRUE(FullScreenVideoExists());
    EXPECT_TRUE(g_bVideoWindowPlaying);
    Surface screen(64, 48);
    ASSERT_TRUE(WaitFor([&] { return DrawFullScreenVideo(&screen, nullptr); }));
    EXPECT_TRUE(nivora::testing::Near(screen.At(32, 24), nivora::testing::kRed));

    PlayFullScreenVideo(Clip("second.avi", nivora::testing::kGreen));
    EXPECT_TRUE(IsFullScreenVideoPlaying());
    ASSERT_TRUE(WaitFor([&] { return DrawFullScreenVideo(&screen, nullptr); }));
    EXPECT_TRUE(nivora::testing::Near(screen.At(32, 24), nivora::testing::kGreen));
    // The second one ends (600 ms), the first is gone: nothing keeps playing.
    ASSERT_TRUE(WaitFor([] { return !IsFullScreenVideoPlaying(); }));
    EXPECT_FALSE(g_bVideoWindowPlaying);
    EXPECT_TRUE(FullScreenVideoExists());  // ended but open until the frame step closes it
    CloseFullScreenVideo();
    EXPECT_FALSE(FullScreenVideoExists());
    EXPECT_FALSE(DrawFullScreenVideo(&screen, nullptr));
}

TEST_F(MediaWindowTest, FullScreenPauseAndResumeActWhileItPlays) {
    PlayFullScreenVideo(Clip("video.avi", nivora::testing::kBlue, 20));
    ASSERT_TRUE(IsFullScreenVideoPlaying());
    PauseFullScreenVideo();
    std::this_thread::sleep_for(2500ms);  // longer than the video: paused, it has not ended
    EXPECT_TRUE(IsFullScreenVideoPlaying());
    EXPECT_TRUE(g_bVideoWindowPlaying);
    ResumeFullScreenVideo();
    EXPECT_TRUE(IsFullScreenVideoPlaying());
    StopFullScreenVideo();
    EXPECT_FALSE(FullScreenVideoExists());
    EXPECT_FALSE(IsFullScreenVideoPlaying());
    PauseFullScreenVideo();  // nothing open: nothing happens
}

TEST_F(MediaWindowTest, BackgroundMusicPlaysPausesRepeatsAndStops) {
    const std::string music = dir_.Write("BkMusic.wav", nivora::testing::MakeWav(22050, 2, 300)).string();
    KeepBackgroundVideoLooping(music);
    EXPECT_TRUE(BackgroundVideoExists());
    EXPECT_TRUE(g_bVideoWindowPlaying);
    EXPECT_TRUE(IsBackgroundVideoPlaying());
    EXPECT_NEAR(static_cast<double>(BackgroundVideoLengthMs()), 300.0, 5.0);
    EnableBackgroundVideoRepeat();
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(IsBackgroundVideoPlaying());  // repeating past its length
    PauseBackgroundVideo();
    EXPECT_TRUE(nivora::sound::IsMusicPaused());
    ResumeBackgroundVideo();
    EXPECT_FALSE(nivora::sound::IsMusicPaused());
    DisableBackgroundVideoRepeat();
    g_bBackgroundVideoPaused = true;
    ASSERT_TRUE(WaitFor([] { return !IsBackgroundVideoPlaying(); }));
    EXPECT_FALSE(g_bVideoWindowPlaying);
    EXPECT_FALSE(g_bBackgroundVideoPaused);
    StopBackgroundVideo();
    EXPECT_FALSE(BackgroundVideoExists());
    EXPECT_FALSE(nivora::sound::IsMusicOpen());
}

TEST_F(MediaWindowTest, BackgroundVideoPlaysItsSoundTrack) {
    KeepBackgroundVideoLooping(Clip("jukebox.avi", nivora::testing::kRed));
    EXPECT_TRUE(IsBackgroundVideoPlaying());
    EXPECT_FALSE(nivora::sound::IsMusicOpen());
    ASSERT_TRUE(WaitFor([] { return BackgroundVideoPositionMs() > 100; }));
    ASSERT_TRUE(WaitFor([] { return !IsBackgroundVideoPlaying(); }));
}

TEST_F(MediaWindowTest, NothingStartsBehindAPlayingFullScreenVideo) {
    PlayFullScreenVideo(Clip("video.avi", nivora::testing::kBlue, 20));
    KeepBackgroundVideoLooping(dir_.Write("song.wav", nivora::testing::MakeWav(22050, 1, 500)).string());
    EXPECT_FALSE(BackgroundVideoExists());
    EXPECT_TRUE(g_bVideoWindowPlaying);
}

TEST_F(MediaWindowTest, UnplayableFilesOpenNoWindow) {
    for (const char* name : {"missing.mp3", "text.mp3", "text.mpg"}) {
        const std::string path =
            std::string(name) == "missing.mp3" ? (dir_ / name).string() : dir_.Write(name, "not media").string();
        KeepBackgroundVideoLooping(path);
        EXPECT_FALSE(BackgroundVideoExists()) << name;
        EXPECT_FALSE(IsBackgroundVideoPlaying()) << name;
        PlayFullScreenVideo(path);
        EXPECT_FALSE(FullScreenVideoExists()) << name;
        EXPECT_FALSE(IsFullScreenVideoPlaying()) << name;
        EXPECT_FALSE(g_bVideoWindowPlaying) << name;
    }
}

}  // namespace
