#include "frontend/display/layout_draw_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/display/layout_fields.h"

namespace {

class RecordingLists : public ILayoutListWidgets {
public:
    bool text_mode = false;
    bool marquee_mode = false;
    std::vector<std::string> calls;

    bool IsTextListMode() const override { return text_mode; }
    bool IsMarqueeListMode() const override { return marquee_mode; }
    void SetTextListAlphas(std::int32_t a, std::int32_t s) override {
        calls.push_back("text " + std::to_string(a) + " " + std::to_string(s));
    }
    void SetMarqueeListAlphas(std::int32_t a, std::int32_t s) override {
        calls.push_back("marquee " + std::to_string(a) + " " + std::to_string(s));
    }
};

TEST(FixedLayoutDrawState, LayersAndFlagsComeFromTheSettings) {
    CLayoutFileFields f;
    f.ParseLayoutText("LAYOUT_LAYER=7\r\nBACKGROUND_LAYER=2\r\nSNAP_LAYER=3\r\nCUSTOM0_LAYER=9\r\nSNAP_VISIBLE=yes\r\n"
                      "INFO_VISIBLE=YES \r\nCUSTOM4_VISIBLE=YES\r\nBACKGROUND_VISIBLE=YES\r\n",
                      LayoutFolder::None());
    const auto s = ComputeFixedLayoutDrawState(f);
    EXPECT_EQ(s.layout_layer, 7);  // from LAYOUT_LAYER, never BACKGROUND_LAYER
    EXPECT_EQ(s.snap_layer, 3);
    EXPECT_EQ(s.custom0_layer, 9);
    EXPECT_FALSE(s.show_snap);  // "yes" is not "YES"
    EXPECT_FALSE(s.show_info);  // nor is "YES "
    EXPECT_TRUE(s.show_custom4);
    EXPECT_TRUE(s.show_background);
    EXPECT_TRUE(s.show_list);  // default "YES"
    EXPECT_FALSE(s.show_marquee);  // default "NO"
}

TEST(FixedLayoutDrawState, ApplyingStoresTheGlobalsAndFeedsTheActiveListOnly) {
    CLayoutFileFields f;
    f.m_nListTxtAlpha = 10;
    f.m_nListTxtSelectionAlpha = 20;
    f.m_nListAlpha = 30;
    f.m_nListSelectionAlpha = 40;
    f.m_bMarqueeVisible = "YES";
    f.m_nMarqueeLayer = 5;
    RecordingLists lists;
    lists.text_mode = true;
    ApplyFixedLayoutSettings(f, &lists);
    EXPECT_EQ(CurrentFixedLayoutDrawState(), ComputeFixedLayoutDrawState(f));
    EXPECT_TRUE(g_bShowMarquee);
    EXPECT_EQ(g_nMarqueeLayer, 5);
    EXPECT_EQ(lists.calls, (std::vector<std::string>{"text 10 20"}));

    // A script hides the marquee during the frame event: the next call takes it away.
    f.m_bMarqueeVisible = "NO";
    lists.text_mode = false;
    lists.marquee_mode = true;
    ApplyFixedLayoutSettings(f, &lists);
    EXPECT_FALSE(g_bShowMarquee);
    EXPECT_EQ(lists.calls.back(), "marquee 30 40");
    ApplyFixedLayoutSettings(f, nullptr);
}

}  // namespace
