#include "frontend/program/program_media.h"

#include <gtest/gtest.h>

#include "frontend/core/front_end_config.h"
#include "frontend/display/video_stream.h"

TEST(VideoSlotSettings, HqVideoSpeedsReachTheGameVideoSlots) {
    g_Config = CFrontEndConfig("Nivora.cfg");
    g_Config.m_bUseHqVideo = "YES";
    g_Config.m_nHqVideoSpeed = 40;
    g_Config.m_bUseHqVideo1 = "NO";
    g_Config.m_nHqVideoSpeed1 = 30;
    g_Config.m_bUseHqVideo2 = "YES";
    g_Config.m_nHqVideoSpeed2 = 0;  // no period at all: the slot keeps the one it has
    for (std::size_t slot : {8u, 9u, 10u}) g_aVideoStreams[slot].m_nTimerPeriod = 50;
    g_aVideoStreams[0].m_nTimerPeriod = 50;
    CProgramVideoSlots().ApplySettings();
    EXPECT_EQ(g_aVideoStreams[8].m_nTimerPeriod, 40);
    EXPECT_EQ(g_aVideoStreams[9].m_nTimerPeriod, 50) << "USEHQVIDEO1 is not YES";
    EXPECT_EQ(g_aVideoStreams[10].m_nTimerPeriod, 50);
    EXPECT_EQ(g_aVideoStreams[0].m_nTimerPeriod, 50) << "the layout's own videos keep theirs";
}
