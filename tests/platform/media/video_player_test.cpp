/*
 * Tests VideoPlayer on real clips that are encoded into a temporary directory and played in real
 * time. Pictures arrive some time after Open, so the tests poll with WaitFor until an expected
 * colour, size or state shows up. Fixed sleeps serve mainly for the opposite: to show that nothing
 * changes while a player is paused or has ended. Since the clips consist of solid colours in a
 * known order, the colour at the centre tells which part of the clip is on screen.
 */
#include "platform/media/video_player.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <fstream>
#include <iterator>
#include <memory>

#include "media_test_support.h"
#include "tests/support/temp_dir.h"

namespace nivora::media {
namespace {

using namespace std::chrono_literals;
using nivora::testing::ClipSpec;
using nivora::testing::kBlue;
using nivora::testing::kGreen;
using nivora::testing::kRed;
using nivora::testing::Near;
using nivora::testing::Rgb;
using nivora::testing::TempDir;
using nivora::testing::WaitFor;

// 10 frames a second: red, red, green, green, blue, blue (600 ms).
ClipSpec ThreeColours(bool sound = false) {
    // Each colour stays for two pictures, or 200 ms, which is long against the 5 ms between two
    // polls of WaitFor.
    ClipSpec spec;
    spec.colours = {kRed, kRed, kGreen, kGreen, kBlue, kBlue};
    spec.sound = sound;
    return spec;
}

// Gives each test its own directory, so clips of the same name in different tests do not meet.
class VideoPlayerTest : public ::testing::Test {
protected:
    // Encodes SPEC and returns its path; the extension of NAME picks the container. The check is
    // an EXPECT because ASSERT cannot be used in a function that returns a value, so after a
    // failure the test goes on with the path.
    std::filesystem::path Clip(const std::string& name, const ClipSpec& spec) {
        const auto path = dir_ / name;
        std::string error;
        EXPECT_TRUE(nivora::testing::WriteClip(path, spec, &error)) << error;
        return path;
    }
    // The middle pixel of the current picture, or 0 while there is none. 0 is black, which is too
    // far from the test colours for Near to accept, so Shows is simply false until a picture
    // arrives.
    static std::uint16_t Centre(const VideoPlayer& player) {
        video::Surface frame;
        if (!player.CopyFrame(frame)) {
            return 0;
        }
        return frame.At(frame.Width() / 2, frame.Height() / 2);
    }
    static bool Shows(const VideoPlayer& player, Rgb colour) { return Near(Centre(player), colour); }

    TempDir dir_;
};

TEST_F(VideoPlayerTest, FirstPictureArrivesInEveryContainerAndCodec) {
    struct Case {
        const char* name;
        ClipSpec::Codec codec;
    };
    const Case cases[] = {{"mpeg4.avi", ClipSpec::Codec::Mpeg4},
                          {"mjpeg.avi", ClipSpec::Codec::Mjpeg},
                          {"mpeg4.mkv", ClipSpec::Codec::Mpeg4},
                          {"mpeg4.mp4", ClipSpec::Codec::Mpeg4}};
    for (const auto& c : cases) {
        ClipSpec spec = ThreeColours();
        spec.codec = c.codec;
        VideoPlayer player;
        ASSERT_TRUE(player.Open(Clip(c.name, spec), VideoOptions{.loop = false})) << c.name << player.LastError();
        EXPECT_TRUE(player.IsOpen());
        // The size of the clip itself, here the defaults of ClipSpec.
        EXPECT_EQ(player.VideoWidth(), 64);
        EXPECT_EQ(player.VideoHeight(), 48);
        ASSERT_TRUE(WaitFor([&] { return player.HasFrame(); })) << c.name;
        // Red lasts for the first 200 ms, so this check has to follow soon after the first
        // picture.
        EXPECT_TRUE(Shows(player, kRed)) << c.name << " shows " << Centre(player);
    }
}

TEST_F(VideoPlayerTest, PicturesAreConvertedAtThePlayersSize) {
    VideoPlayer player;
    ASSERT_TRUE(player.Open(Clip("clip.avi", ThreeColours()), VideoOptions{.width = 20, .height = 10}));
    EXPECT_EQ(player.Width(), 20);
    EXPECT_EQ(player.Height(), 10);
    ASSERT_TRUE(WaitFor([&] { return player.HasFrame(); }));
    video::Surface frame;
    ASSERT_TRUE(player.CopyFrame(frame));
    EXPECT_EQ(frame.Width(), 20);
    EXPECT_EQ(frame.Height(), 10);
    // Opposite corners are checked to show that the picture fills the whole surface, with a wider
    // tolerance than at the centre.
    EXPECT_TRUE(Near(frame.At(0, 0), kRed, 40));
    EXPECT_TRUE(Near(frame.At(19, 9), kRed, 40));

    // A very wide video at its own size comes within 4096 pixels a side, its aspect kept.
    ClipSpec wide;
    wide.width = 4200;
    wide.height = 16;
    wide.colours = {kGreen};
    VideoPlayer big;
    ASSERT_TRUE(big.Open(Clip("wide.avi", wide)));
    EXPECT_EQ(big.VideoWidth(), 4200);
    EXPECT_EQ(big.Width(), 4096);
    // 16 * 4096 / 4200 is 15.6, and the fraction is cut off.
    EXPECT_EQ(big.Height(), 15);
    ASSERT_TRUE(WaitFor([&] { return big.HasFrame(); }));
    EXPECT_TRUE(Shows(big, kGreen));
}

TEST_F(VideoPlayerTest, ThePictureSizeCanChangeWhileItPlays) {
    VideoPlayer player;
    EXPECT_EQ(player.Width(), 0);
    player.SetPictureSize(10, 10);  // closed: nothing
    ASSERT_TRUE(player.Open(Clip("clip.avi", ThreeColours())));
    ASSERT_TRUE(WaitFor([&] { return player.HasFrame(); }));
    struct Case {
        int asked_width, asked_height;
        int width, height;
    };
    const Case cases[] = {
        {24, 12, 24, 12},
        {5000, 0, 4096, 1},  // each side within 1 to 4096
        {0, 0, player.VideoWidth(), player.VideoHeight()},  // back to the size chosen at open
    };
    for (const Case& c : cases) {
        player.SetPictureSize(c.asked_width, c.asked_height);
        EXPECT_EQ(player.Width(), c.width);
        EXPECT_EQ(player.Height(), c.height);
        video::Surface frame;
        // The player reports the new size at once, but the picture of that size comes later, so
        // the test polls until CopyFrame delivers it.
        ASSERT_TRUE(WaitFor([&] {
            return player.CopyFrame(frame) && frame.Width() == c.width && frame.Height() == c.height;
        })) << c.asked_width << "x" << c.asked_height;
        // The clip loops, so any of the three colours may be showing; the pixel just must not be
        // black. With a height of 1 the row index is 0.
        EXPECT_NE(frame.At(c.width / 2, c.height / 2), 0);
    }
}

TEST_F(VideoPlayerTest, DrawFrameStretchesIntoTheRectangleOnly) {
    VideoPlayer player;
    ASSERT_TRUE(player.Open(Clip("clip.avi", ThreeColours())));
    ASSERT_TRUE(WaitFor([&] { return player.HasFrame(); }));
    video::Surface target(32, 32);
    // The rectangle covers pixels 4 to 19 on both axes: 12 lies well inside, while 2 and 25 lie
    // outside and must keep the 0 they started with.
    ASSERT_TRUE(player.DrawFrame(target, video::MakeRect(4, 4, 16, 16)));
    EXPECT_TRUE(Near(target.At(12, 12), kRed, 40));
    EXPECT_EQ(target.At(2, 2), 0);
    EXPECT_EQ(target.At(25, 25), 0);
}

TEST_F(VideoPlayerTest, WithoutLoopItEndsOnTheLastPicture) {
    VideoPlayer player;
    ASSERT_TRUE(player.Open(Clip("clip.avi", ThreeColours()), VideoOptions{.loop = false}));
    // Six pictures at 10 a second. The tolerance leaves room for a container that states the
    // length one picture, or 100 ms, longer or shorter.
    EXPECT_NEAR(static_cast<double>(player.LengthMs()), 600.0, 110.0);
    ASSERT_TRUE(WaitFor([&] { return player.Ended(); }));
    EXPECT_TRUE(Shows(player, kBlue)) << Centre(player);
    EXPECT_EQ(player.PositionMs(), player.LengthMs());
    EXPECT_TRUE(player.IsOpen());
    EXPECT_EQ(player.LastError(), "");
    // Nothing more arrives once ended.
    const auto serial = player.FrameSerial();
    // Longer than the 100 ms of one picture, so a player that went on would have raised the serial
    // by now.
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(player.FrameSerial(), serial);
}

TEST_F(VideoPlayerTest, LoopingStartsAgainFromTheFirstPicture) {
    VideoPlayer player;
    ASSERT_TRUE(player.Open(Clip("clip.avi", ThreeColours())));
    // Blue is the last colour, so red can show up after it only if the clip has started again.
    ASSERT_TRUE(WaitFor([&] { return Shows(player, kBlue); }));
    ASSERT_TRUE(WaitFor([&] { return Shows(player, kRed); }));  // the second pass
    EXPECT_FALSE(player.Ended());
    // Shows that the position went back as well: without a reset it would be past 600 by now. Red
    // ends at 200 ms, so the limit leaves some slack.
    EXPECT_LT(player.PositionMs(), 400u);
    // Waits until the second pass is near its end, so that looping is switched off in the middle
    // of a pass.
    ASSERT_TRUE(WaitFor([&] { return Shows(player, kBlue); }));
    // Looping switched off during a pass: this pass is the last.
    player.SetLoop(false);
    ASSERT_TRUE(WaitFor([&] { return player.Ended(); }));
    EXPECT_TRUE(Shows(player, kBlue));
}

TEST_F(VideoPlayerTest, RewindAfterTheEndPlaysAgain) {
    VideoPlayer player;
    ASSERT_TRUE(player.Open(Clip("clip.avi", ThreeColours()), VideoOptions{.loop = false}));
    ASSERT_TRUE(WaitFor([&] { return player.Ended(); }));
    player.Rewind();
    // The ended state must be gone as soon as Rewind returns, before a new picture is there.
    EXPECT_FALSE(player.Ended());
    ASSERT_TRUE(WaitFor([&] { return Shows(player, kRed); }));
    ASSERT_TRUE(WaitFor([&] { return player.Ended(); }));
}

TEST_F(VideoPlayerTest, RewindWhilePausedShowsTheFirstPictureAndStaysPaused) {
    VideoPlayer player;
    ASSERT_TRUE(player.Open(Clip("clip.avi", ThreeColours())));
    // Starting from the last colour makes sure that the red seen below comes from the rewind and
    // not from the first pictures.
    ASSERT_TRUE(WaitFor([&] { return Shows(player, kBlue); }));
    player.Pause();
    player.Rewind();
    ASSERT_TRUE(WaitFor([&] { return Shows(player, kRed); }));
    EXPECT_TRUE(player.Paused());
    EXPECT_EQ(player.PositionMs(), 0u);
    const auto serial = player.FrameSerial();
    // Two picture times; a player that had resumed by itself would have moved on from the first
    // picture.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(player.FrameSerial(), serial);
    player.Resume();
    ASSERT_TRUE(WaitFor([&] { return Shows(player, kGreen); }));
}

TEST_F(VideoPlayerTest, PauseHoldsPictureAndPositionUntilResume) {
    VideoPlayer player;
    ClipSpec spec = ThreeColours();
    // The longer clip keeps the player away from its end, so the checks below see the effect of
    // the pause and not that of the end.
    spec.colours.insert(spec.colours.end(), 10, kBlue);  // 1.6 s in all
    ASSERT_TRUE(player.Open(Clip("clip.avi", spec), VideoOptions{.loop = false}));
    ASSERT_TRUE(WaitFor([&] { return player.HasFrame(); }));
    player.Pause();
    EXPECT_TRUE(player.Paused());
    std::this_thread::sleep_for(30ms);  // a picture being converted as the pause came lands now
    const auto position = player.PositionMs();
    const auto serial = player.FrameSerial();
    // Three picture times, enough for both the position and the serial to move if the pause did
    // not hold.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(player.PositionMs(), position);
    EXPECT_EQ(player.FrameSerial(), serial);
    EXPECT_FALSE(player.Ended());
    player.Resume();
    EXPECT_FALSE(player.Paused());
    ASSERT_TRUE(WaitFor([&] { return player.FrameSerial() > serial; }));
    // Tests the clock apart from the pictures: the position has to run on from where it stood.
    ASSERT_TRUE(WaitFor([&] { return player.PositionMs() > position + 50; }));
    ASSERT_TRUE(WaitFor([&] { return player.Ended(); }));
}

TEST_F(VideoPlayerTest, PositionAdvancesWithinTheLength) {
    VideoPlayer player;
    ClipSpec spec = ThreeColours();
    // Six pictures at 5 a second. One picture now lasts 200 ms, hence the wider tolerance for the
    // length.
    spec.rate = 5;  // 1.2 s
    ASSERT_TRUE(player.Open(Clip("clip.avi", spec), VideoOptions{.loop = false}));
    EXPECT_NEAR(static_cast<double>(player.LengthMs()), 1200.0, 210.0);
    // At 300 ms of 1200 there is ample time left to check that the player has not ended.
    ASSERT_TRUE(WaitFor([&] { return player.PositionMs() >= 300; }));
    EXPECT_LT(player.PositionMs(), player.LengthMs());
    EXPECT_FALSE(player.Ended());
}

// Stop and Close differ in what remains: after Stop the file is closed but the last picture can
// still be drawn, after Close there is no picture and the position is 0.
TEST_F(VideoPlayerTest, StopKeepsTheLastPictureAndCloseDropsIt) {
    VideoPlayer player;
    ASSERT_TRUE(player.Open(Clip("clip.avi", ThreeColours())));
    ASSERT_TRUE(WaitFor([&] { return player.HasFrame(); }));
    player.Stop();
    EXPECT_FALSE(player.IsOpen());
    EXPECT_TRUE(player.HasFrame());
    video::Surface target(8, 8);
    EXPECT_TRUE(player.DrawFrame(target, target.Bounds()));
    player.Close();
    EXPECT_FALSE(player.HasFrame());
    EXPECT_FALSE(player.DrawFrame(target, target.Bounds()));
    EXPECT_EQ(player.PositionMs(), 0u);
}

TEST_F(VideoPlayerTest, BrokenFilesAreRefusedWithAMessage) {
    std::string cut;
    {
        const auto whole = Clip("whole.avi", ThreeColours());
        std::ifstream in(whole, std::ios::binary);
        cut.assign(std::istreambuf_iterator<char>(in), {});
        // Leaves the start of a real AVI file, which ends before any picture data.
        cut.resize(120);
    }
    std::string noise(4096, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i) {
        // Noise computed from the index, so the file holds the same bytes in each run.
        noise[i] = static_cast<char>((i * 2654435761u) >> 13);
    }
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty.avi", ""},
        {"text.mp4", "this is a note, not a video"},
        {"noise.mkv", noise},
        {"header_only.avi", cut},
        {"music.wav", nivora::testing::MakeWav(22050, 1, 200)},  // no pictures in it
    };
    for (const auto& c : cases) {
        const auto path = dir_.Write(c.name, c.bytes);
        // A new player for each file, so that no state or message of the previous case can satisfy
        // the checks.
        VideoPlayer player;
        EXPECT_FALSE(player.Open(path)) << c.name;
        // The message must name the file, so that a user can tell which one was refused.
        EXPECT_NE(player.LastError().find(c.name), std::string::npos) << c.name << ": " << player.LastError();
        EXPECT_FALSE(player.IsOpen());
        EXPECT_FALSE(player.HasFrame());
        video::Surface target(4, 4);
        EXPECT_FALSE(player.DrawFrame(target, target.Bounds()));
    }
    VideoPlayer player;
    EXPECT_FALSE(player.Open(dir_ / "missing.avi"));
    EXPECT_NE(player.LastError().find("missing.avi"), std::string::npos);
}

TEST_F(VideoPlayerTest, OnlyLocalRegularFilesAreOpened) {
    // A folder, a pipe (which would block a reader for ever) and names FFmpeg would otherwise take
    // for protocols.
    const auto folder = dir_.MakeFolder("videos.avi");
    const auto fifo = dir_ / "pipe.avi";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The clip is made for its name only: the "concat:" path below points to a file that exists,
    // so it would open if the name were taken for a protocol.
    Clip("clip.avi", ThreeColours());
    const std::filesystem::path names[] = {folder, fifo, "concat:" + (dir_ / "clip.avi").string(),
                                           "http://127.0.0.1:9/clip.avi"};
    for (const auto& name : names) {
        VideoPlayer player;
        EXPECT_FALSE(player.Open(name)) << name;
        EXPECT_FALSE(player.LastError().empty());
    }
    // A file whose name looks like a protocol is still just a file.
    const auto odd = dir_ / "concat:odd.avi";
    // The same bytes under a plain file name with a colon in it must open, which shows that the
    // prefix alone is no reason to refuse.
    std::filesystem::copy_file(dir_ / "clip.avi", odd);
    VideoPlayer player;
    EXPECT_TRUE(player.Open(odd)) << player.LastError();
}

// Either outcome is accepted for a cut file: it opens and reaches its end, or it is refused with a
// message. What must not happen is that the player waits for data that never comes.
TEST_F(VideoPlayerTest, AFileCutShortPlaysWhatItHolds) {
    const auto whole = Clip("whole.avi", ThreeColours());
    std::ifstream in(whole, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    // Cuts in the middle, at three quarters and just before the end. The last one leaves the
    // pictures whole and damages only the index behind them.
    for (std::size_t keep : {bytes.size() / 2, bytes.size() * 3 / 4, bytes.size() - 10}) {
        const auto path = dir_.Write("cut.avi", bytes.substr(0, keep));
        VideoPlayer player;
        if (player.Open(path, VideoOptions{.loop = false})) {
            EXPECT_TRUE(WaitFor([&] { return player.Ended(); })) << keep;
        } else {
            EXPECT_FALSE(player.LastError().empty());
        }
    }
}

TEST_F(VideoPlayerTest, SoundTrackPlaysAndCanBeSwitchedOff) {
    VideoPlayer player;
    ASSERT_TRUE(player.Open(Clip("sound.avi", ThreeColours(true)), VideoOptions{.loop = false}));
    EXPECT_TRUE(player.HasSound());
    // The pictures have to keep coming while the sound is off, and again after it is switched back
    // on in mid-clip.
    player.SetSoundEnabled(false);
    ASSERT_TRUE(WaitFor([&] { return Shows(player, kGreen); }));
    player.SetSoundEnabled(true);
    ASSERT_TRUE(WaitFor([&] { return player.Ended(); }));
    EXPECT_TRUE(Shows(player, kBlue));

    VideoPlayer silent;
    // The file has a track here, but the option turns it down; the next player covers a file
    // without any track. HasSound is false in both cases.
    ASSERT_TRUE(silent.Open(Clip("sound2.avi", ThreeColours(true)), VideoOptions{.sound = false}));
    EXPECT_FALSE(silent.HasSound());
    VideoPlayer no_track;
    ASSERT_TRUE(no_track.Open(Clip("mute.avi", ThreeColours(false))));
    EXPECT_FALSE(no_track.HasSound());
}

// The players share one file and stay open together. The clips loop, so a player whose turn to be
// checked comes late shows green again in a later pass.
TEST_F(VideoPlayerTest, TwelvePlayersWithSoundRunAtOnce) {
    const auto path = Clip("sound.avi", ThreeColours(true));
    std::array<VideoPlayer, 12> players;
    for (auto& player : players) {
        ASSERT_TRUE(player.Open(path, VideoOptions{.frame_interval_ms = 50}));
    }
    for (std::size_t i = 0; i < players.size(); ++i) {
        // Sound stays on for the even players and goes off for the odd ones, so both kinds run
        // side by side.
        players[i].SetSoundEnabled(i % 2 == 0);
    }
    for (auto& player : players) {
        ASSERT_TRUE(WaitFor([&] { return Shows(player, kGreen); }));
    }
    players[3].Pause();
    players[5].Close();
    // The loop also reaches the paused and the closed player, so Rewind has to cope with both. The
    // array then goes out of scope with its players in different states.
    for (auto& player : players) {
        player.Rewind();
    }
}  // all released while decoding

// Destroys players at varying moments after Open. Odd rounds wait 1 to 19 ms and even ones not at
// all, so the release falls into different stages of start-up and decoding.
TEST_F(VideoPlayerTest, PlayersReleasedWhileDecodingAreJoinedFirst) {
    const auto path = Clip("sound.avi", ThreeColours(true));
    for (int i = 0; i < 20; ++i) {
        auto player = std::make_unique<VideoPlayer>();
        ASSERT_TRUE(player->Open(path));
        if (i % 2) {
            std::this_thread::sleep_for(std::chrono::milliseconds(i));
        }
        // A paused player has to finish as well, although its playback stands still at that
        // moment.
        if (i % 3 == 0) {
            player->Pause();
        }
        // Destroys the player here; a decode thread that did not end would hang the test at this
        // line.
        player.reset();
    }
    VideoPlayer reused;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(reused.Open(path));  // each Open closes the previous file first
    }
    // After five opens in a row the last one must still deliver a picture.
    ASSERT_TRUE(WaitFor([&] { return reused.HasFrame(); }));
}

}  // namespace
}  // namespace nivora::media
