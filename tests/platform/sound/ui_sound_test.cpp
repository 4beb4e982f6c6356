#include "platform/sound/ui_sound.h"

#include <gtest/gtest.h>

#include "clip_writer.h"
#include "platform/sound/audio_output.h"
#include "tests/support/temp_dir.h"

namespace nivora::sound {
namespace {

TEST(UiSound, PlaysAtOnceAndANewSoundCutsTheOldOne) {
    nivora::testing::TempDir dir;
    const auto long_sound = dir.Write("navigate.wav", nivora::testing::MakeWav(22050, 1, 2000));
    const auto other = dir.Write("gamelaunch.wav", nivora::testing::MakeWav(44100, 2, 2000));
    std::string error;
    ASSERT_TRUE(PlayUiSound(long_sound, &error)) << error;
    EXPECT_TRUE(IsUiSoundPlaying());
    ASSERT_TRUE(PlayUiSound(other, &error)) << error;
    EXPECT_TRUE(IsUiSoundPlaying());
    ASSERT_TRUE(PlayUiSound(long_sound));  // read once, played again
    StopUiSound();
    EXPECT_FALSE(IsUiSoundPlaying());
}

TEST(UiSound, UnreadableFilesAreRefusedAndTheOldSoundGoesOn) {
    nivora::testing::TempDir dir;
    ASSERT_TRUE(PlayUiSound(dir.Write("intro.wav", nivora::testing::MakeWav(22050, 1, 2000))));
    for (const char* name : {"missing.wav", "broken.wav"}) {
        std::filesystem::path path = dir / name;
        if (std::string(name) == "broken.wav") {
            path = dir.Write(name, "RIFF\x10\0\0\0WAVEjunk");
        }
        std::string error;
        EXPECT_FALSE(PlayUiSound(path, &error)) << name;
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
    EXPECT_TRUE(IsUiSoundPlaying());
    StopUiSound();
}

TEST(UiSound, ClosingTheDeviceStopsEverythingAndItOpensAgain) {
    nivora::testing::TempDir dir;
    const auto path = dir.Write("intro.wav", nivora::testing::MakeWav(22050, 1, 500));
    ASSERT_TRUE(PlayUiSound(path));
    CloseAudio();
    EXPECT_FALSE(IsAudioOpen());
    EXPECT_FALSE(IsUiSoundPlaying());
    EXPECT_EQ(OutputFormat(), AudioFormat{});
    ASSERT_TRUE(PlayUiSound(path));  // opens the device again
    EXPECT_TRUE(IsAudioOpen());
    EXPECT_GT(OutputFormat().rate, 0);
}

}  // namespace
}  // namespace nivora::sound
