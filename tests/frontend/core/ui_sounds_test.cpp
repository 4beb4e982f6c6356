// Tests of frontend/core/ui_sounds.cpp: where an interface sound is taken from.
#include "frontend/core/ui_sounds.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "frontend/core/config_activation.h"
#include "frontend/core/front_end_config.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class UiSoundFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        fs::current_path(dir_.path());  // the program folder is the current folder
        dir_.Write("navigate.wav", "RIFF");
        dir_.Write("gameexit.wav", "RIFF");
        dir_.Write("Layouts/Main/navigate.wav", "RIFF");
        g_Config.m_strLayoutDir = "Layouts\\Main\\";
        g_bUiSoundEnabled = true;
    }
    void TearDown() override {
        fs::current_path(previous_);
        g_bUiSoundEnabled = false;
    }
    nivora::testing::TempDir dir_;
    fs::path previous_;
};

TEST_F(UiSoundFileTest, TheLayoutFolderWinsThenTheProgramFolder) {
    const auto layout = UiSoundFile("NAVIGATE.WAV");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->filename(), "navigate.wav");
    EXPECT_EQ(layout->parent_path().filename(), "Main");
    const auto program = UiSoundFile("gameexit.wav");
    ASSERT_TRUE(program);
    EXPECT_EQ(fs::canonical(program->parent_path()), fs::canonical(dir_.path()));
    EXPECT_FALSE(UiSoundFile("intro.wav")) << "neither folder has it";
}

TEST_F(UiSoundFileTest, NoSoundWhenInterfaceSoundsAreOff) {
    g_bUiSoundEnabled = false;
    EXPECT_FALSE(UiSoundFile("navigate.wav"));
}

}  // namespace
