// Tests of frontend/core/screen_saver.cpp: the picture cadence on a fake clock, the music started
// once a saver period, the jukebox queue played from its end, and the pause of every step.
#include "frontend/core/screen_saver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frontend/core/front_end_config.h"
#include "frontend/core/front_end_state.h"
#include "frontend/core/list_navigation.h"
#include "frontend/core/startup.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/str_array.h"

namespace {

class RecordingSaverHost final : public IScreenSaverHost {
public:
    std::uint32_t now = 0;
    bool music_playing = false;
    bool video_playing = false;
    std::vector<std::string> pictures, music_started, videos_played;
    int music_stops = 0, sleeps = 0, video_shows = 0, renders = 0;
    unsigned slept_ms = 0;

    std::uint32_t Now() override { return now; }
    void SleepMs(unsigned ms) override {
        ++sleeps;
        slept_ms += ms;
    }
    void RaisePluginRender() override { ++renders; }
    void RunVideoSaver() override { ++video_shows; }
    void ShowSaverPicture(const std::string& folder, const std::string& file) override { pictures.push_back(folder + file); }
    bool FileExists(const std::string& path) override { return path.ends_with("BkMusic.mp3"); }
    bool MusicPlaying() override { return music_playing; }
    void StartMusic(const std::string& file, bool) override {
        music_started.push_back(file);
        music_playing = true;
    }
    void StopMusic() override {
        ++music_stops;
        music_playing = false;
    }
    bool FullScreenVideoPlaying() override { return video_playing; }
    void PlayFullScreenVideo(const std::string& file) override {
        videos_played.push_back(file);
        video_playing = true;
    }
    void ShowJukeboxQueue() override {}
};

class ScreenSaverTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_.emplace(g_Config);
        g_Config.m_strScreenSaverDir = "C:\\saver\\";
        g_Config.m_strLayoutDir = "C:\\layout\\";
        g_Config.m_bMusicEnabled = "NO";
        g_Config.m_bScreenMusicOn = "NO";
        g_Config.m_bGlobalMusicOn = "NO";
        g_aSaverImages.RemoveAll();
        g_aJukeboxQueue.RemoveAll();
        g_bJukeboxStartPlaylist = false;
        g_dwLastSaverTextTick = 0;
        g_dwLastInputTick = 0;
    }
    void TearDown() override {
        g_Config = *saved_;
        g_aSaverImages.RemoveAll();
        g_aJukeboxQueue.RemoveAll();
        g_bJukeboxStartPlaylist = false;
    }
    // Steps the saver every 10 ms from FROM to TO.
    void StepUntil(std::uint32_t from, std::uint32_t to) {
        for (std::uint32_t t = from; t != to; t += 10) {
            host.now = t;
            RunScreenSaverStep(host, state);
        }
    }

    RecordingSaverHost host;
    ScreenSaverState state;
    std::optional<CFrontEndConfig> saved_;
};

TEST(SaverPictureDue, FiveSecondsPassedWithoutSignAndOnlyWithPictures) {
    struct Case {
        std::uint32_t now, last;
        int count;
        bool due;
    } cases[] = {
        {5000, 0, 3, false},                 // exactly five seconds: not yet
        {5001, 0, 3, true},
        {5001, 0, 0, false},                 // no pictures: nothing to show
        {100, 0xFFFFF000u, 1, false},        // 4196 ms across the counter's wrap
        {2000, 0xFFFFF000u, 1, true},        // 6096 ms across the wrap
    };
    for (const Case& c : cases) EXPECT_EQ(SaverPictureDue(c.now, c.last, c.count), c.due) << c.now << " " << c.last;
    EXPECT_EQ(NextSaverPicture(0, 3), 1);
    EXPECT_EQ(NextSaverPicture(2, 3), 0);
    EXPECT_EQ(NextSaverPicture(0, 1), 0);
    EXPECT_EQ(JukeboxItemFile("song.one.zip", "C:\\roms\\", "mp3"), "C:\\roms\\song.one.mp3");
    EXPECT_EQ(JukeboxItemFile("song", "C:\\roms\\", "mp3"), "C:\\roms\\song.mp3");
}

TEST_F(ScreenSaverTest, PicturesChangeEveryFiveSecondsInTurnFirstOneFirst) {
    for (const char* name : {"a.png", "b.png", "c.png"}) g_aSaverImages.Add(name);
    g_dwLastSaverTextTick = 1000;
    StepUntil(1000, 21100);  // changes at 6010, 11020, 16030 and 21040
    EXPECT_EQ(host.pictures, (std::vector<std::string>{"C:\\saver\\a.png", "C:\\saver\\b.png", "C:\\saver\\c.png",
                                                       "C:\\saver\\a.png"}));
    g_Config.m_bScreenSaverSnap = "YES";
    g_Config.m_strSnapDir = "C:\\snap\\";
    StepUntil(21100, 26200);
    EXPECT_EQ(host.pictures.back(), "C:\\snap\\b.png") << "the index goes on; the folder follows SCREENSAVERSNAP";
}

TEST_F(ScreenSaverTest, ASinglePictureIsShownAtTheFirstRefreshAndAtEveryRefreshAfter) {
    g_aSaverImages.Add("only.png");
    StepUntil(6000, 6000 + 3 * 5010 + 10);
    EXPECT_EQ(host.pictures.size(), 4u);
    for (const auto& p : host.pictures) EXPECT_EQ(p, "C:\\saver\\only.png");
}

TEST_F(ScreenSaverTest, EveryStepPausesAndTheMusicStartsOnceAPeriodAfterOneStop) {
    g_Config.m_bMusicEnabled = "YES";
    StepUntil(10000, 11000);  // 100 steps
    EXPECT_EQ(host.sleeps, 100);
    EXPECT_EQ(host.slept_ms, 100 * kSaverStepPauseMs);
    EXPECT_EQ(host.music_stops, 1) << "what played behind the browsing screen is stopped once";
    EXPECT_EQ(host.music_started, std::vector<std::string>{"C:\\layout\\BkMusic.mp3"});
    host.music_playing = false;  // the song cannot play on: it is not started again this period
    StepUntil(11000, 11100);
    EXPECT_EQ(host.music_started.size(), 1u);
    g_dwLastInputTick = 20000;  // a key, then a new idle period
    StepUntil(40000, 40100);
    EXPECT_EQ(host.music_stops, 2);
    EXPECT_EQ(host.music_started.size(), 2u);
}

TEST_F(ScreenSaverTest, TheScreensOrTheGlobalMusicWhenOneIsOn) {
    g_Config.m_bGlobalMusicOn = "YES";
    g_Config.m_strGlobalFile = "NivoraGlobal";
    StepUntil(10000, 10100);
    EXPECT_EQ(host.music_started, std::vector<std::string>{"NivoraGlobal.mp3"});
}

TEST_F(ScreenSaverTest, AnAudioJukeboxQueuePlaysTheLastQueuedItemFirstEachAfterThePreviousEnded) {
    g_Config.m_bJukeBox = "YES";
    g_Config.m_bVideoJukeBox = "NO";
    g_Config.m_strRomDir = "C:\\songs\\";
    g_Config.m_strRomExtension = "mp3";
    for (const char* item : {"one.zip", "two.zip", "three.zip"}) g_aJukeboxQueue.Add(item);
    g_bJukeboxStartPlaylist = true;
    StepUntil(10000, 10100);
    EXPECT_EQ(host.music_started, std::vector<std::string>{"C:\\songs\\three.mp3"});
    for (int song = 0; song < 2; ++song) {
        host.music_playing = false;  // the song ended
        StepUntil(10100, 10200);
    }
    EXPECT_EQ(host.music_started,
              (std::vector<std::string>{"C:\\songs\\three.mp3", "C:\\songs\\two.mp3", "C:\\songs\\one.mp3"}));
    EXPECT_TRUE(g_aJukeboxQueue.IsEmpty());
    host.music_playing = false;
    StepUntil(10200, 10300);
    EXPECT_FALSE(g_bJukeboxStartPlaylist) << "an empty queue ends the playlist";
}

TEST_F(ScreenSaverTest, TheVideoShowRestartsTheIdleTimeAndPluginsRenderWhenAsked) {
    g_Config.m_bScreenSaverUseVideo = "YES";
    g_Config.m_bPluginRenderForScreenSaver = "YES";
    g_aSaverImages.Add("a.png");
    host.now = 70000;
    RunScreenSaverStep(host, state);
    EXPECT_EQ(host.video_shows, 1);
    EXPECT_EQ(host.renders, 1);
    EXPECT_EQ(g_dwLastInputTick, 70000u);
    EXPECT_TRUE(host.pictures.empty());
}

}  // namespace
