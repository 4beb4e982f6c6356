#include "platform/sound/music.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "clip_writer.h"
#include "platform/sound/audio_output.h"
#include "tests/support/temp_dir.h"

namespace nivora::sound {
namespace {

using namespace std::chrono_literals;

bool WaitFor(const std::function<bool()>& condition) {
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(OpenAudio(&error)) << error;  // the dummy driver in tests
    }
    void TearDown() override { StopMusic(); }
    nivora::testing::TempDir dir_;
};

TEST_F(MusicTest, PlaysWithPositionAndLength) {
    const auto path = dir_.Write("BkMusic.wav", nivora::testing::MakeWav(22050, 2, 1500));
    std::string error;
    ASSERT_TRUE(PlayMusic(path, false, &error)) << error;
    EXPECT_TRUE(IsMusicOpen());
    EXPECT_TRUE(IsMusicPlaying());
    EXPECT_NEAR(static_cast<double>(MusicLengthMs()), 1500.0, 5.0);
    ASSERT_TRUE(WaitFor([] { return MusicPositionMs() >= 100; }));
    EXPECT_LT(MusicPositionMs(), MusicLengthMs());
}

TEST_F(MusicTest, Mp3AndOggPlayWithTheirLength) {
    struct Case {
        const char* name;
        const char* encoder;
    };
    for (const Case& c : {Case{"BkMusic.mp3", "libmp3lame"}, Case{"screen.ogg", "libvorbis"}}) {
        std::string error;
        ASSERT_TRUE(nivora::testing::WriteSong(dir_ / c.name, c.encoder, 1000, &error)) << error;
        ASSERT_TRUE(PlayMusic(dir_ / c.name, false, &error)) << c.name << ": " << error;
        EXPECT_TRUE(IsMusicPlaying()) << c.name;
        EXPECT_NEAR(static_cast<double>(MusicLengthMs()), 1000.0, 60.0) << c.name;
        ASSERT_TRUE(WaitFor([] { return MusicPositionMs() >= 100; })) << c.name;
        StopMusic();
    }
}

TEST_F(MusicTest, PauseHoldsThePositionAndResumeGoesOn) {
    const auto path = dir_.Write("music.wav", nivora::testing::MakeWav(22050, 2, 2000));
    ASSERT_TRUE(PlayMusic(path, false));
    ASSERT_TRUE(WaitFor([] { return MusicPositionMs() >= 100; }));
    PauseMusic();
    EXPECT_TRUE(IsMusicPaused());
    EXPECT_TRUE(IsMusicPlaying());  // paused music still counts as playing
    std::this_thread::sleep_for(50ms);
    const auto held = MusicPositionMs();
    std::this_thread::sleep_for(200ms);
    EXPECT_NEAR(static_cast<double>(MusicPositionMs()), static_cast<double>(held), 30.0);
    ResumeMusic();
    EXPECT_FALSE(IsMusicPaused());
    ASSERT_TRUE(WaitFor([&] { return MusicPositionMs() > held + 100; }));
}

TEST_F(MusicTest, EndsOnceOrRepeats) {
    const auto path = dir_.Write("short.wav", nivora::testing::MakeWav(22050, 1, 200));
    ASSERT_TRUE(PlayMusic(path, false));
    ASSERT_TRUE(WaitFor([] { return !IsMusicPlaying(); }));
    EXPECT_TRUE(IsMusicOpen());
    EXPECT_EQ(MusicPositionMs(), MusicLengthMs());  // at its end: position is not below length

    ASSERT_TRUE(PlayMusic(path, true));
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(IsMusicPlaying());
    SetMusicRepeat(false);  // this pass is the last
    ASSERT_TRUE(WaitFor([] { return !IsMusicPlaying(); }));
}

TEST_F(MusicTest, StopClosesAndUnreadableFilesAreRefused) {
    const auto path = dir_.Write("music.wav", nivora::testing::MakeWav(22050, 2, 1000));
    ASSERT_TRUE(PlayMusic(path, true));
    StopMusic();
    EXPECT_FALSE(IsMusicOpen());
    EXPECT_FALSE(IsMusicPlaying());
    EXPECT_EQ(MusicPositionMs(), 0u);
    EXPECT_EQ(MusicLengthMs(), 0u);
    PauseMusic();  // nothing open: nothing happens
    ResumeMusic();

    const auto folder = dir_.MakeFolder("folder.mp3");
    std::string folder_error;
    EXPECT_FALSE(PlayMusic(folder, false, &folder_error));
    EXPECT_NE(folder_error.find("folder.mp3"), std::string::npos);
    for (const char* name : {"missing.mp3", "text.mp3", "empty.ogg"}) {
        std::filesystem::path bad = dir_ / name;
        if (std::string(name) != "missing.mp3") {
            bad = dir_.Write(name, std::string(name) == "empty.ogg" ? "" : "not music at all");
        }
        std::string error;
        EXPECT_FALSE(PlayMusic(bad, false, &error)) << name;
        EXPECT_NE(error.find(name), std::string::npos) << error;
        EXPECT_FALSE(IsMusicOpen());
    }
}

}  // namespace
}  // namespace nivora::sound
