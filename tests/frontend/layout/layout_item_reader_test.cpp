/*
 * Checks the reading of item layouts, in which a line names an item, one of its keys and a value.
 * Lines take effect in the order they are read, which matters for trajectories: the file is loaded
 * at its own line, with the switch and size known by then. After the last line the reader turns
 * off trajectories without points, applies the gradual mask and fills m_aDrawOrder. MemoryFolder
 * stands in for the layout's folder and records the paths asked for. The later tests feed
 * protected text and expect the same result as from readable lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/display/layout_fields.h"
#include "platform/system/system.h"
#include "tests/frontend/layout/test_layouts.h"

namespace {

using nivora::layout::LayoutProtection;
using nivora::testing::ItemLayout;
using nivora::testing::LayoutFixture;
using nivora::testing::MemoryFolder;

// Unnamed items are included as -1, so callers that care only about named ones have to filter them
// out.
std::vector<int> DrawOrderTypes(const CLayoutFileFields& f) {
    std::vector<int> types;
    for (const auto& item : f.m_aDrawOrder) types.push_back(item.m_nType);
    return types;
}

// Without a folder the layout is parsed with LayoutFolder::None(), which is enough as long as no
// line loads a trajectory.
CLayoutFileFields Read(const std::vector<std::string>& lines, MemoryFolder* folder = nullptr) {
    CLayoutFileFields f;
    f.ParseLayoutText(ItemLayout(lines), folder ? folder->Folder() : LayoutFolder::None());
    return f;
}

TEST(ItemLayoutReader, AHeaderAloneResetsEveryItemIntoTheDrawOrder) {
    CLayoutFileFields f;
    // Leaves traces in an item beforehand, so the test can tell a real reset from values that were
    // merely never changed.
    f.m_LayoutItems[4].m_nAlpha = 3;
    f.m_LayoutItems[4].m_aTrajectoryPoints.push_back({1, 1});
    f.ParseLayoutText("TAL=01\r\n", LayoutFolder::None());
    EXPECT_TRUE(f.m_bItemLayout);
    // All 39 items enter because visible is -1 and layer is 0 by default.
    ASSERT_EQ(f.m_aDrawOrder.size(), 39u);
    for (const auto& item : f.m_aDrawOrder) EXPECT_EQ(item.m_nType, -1);
    EXPECT_EQ(f.m_LayoutItems[4].m_nAlpha, 255);
    EXPECT_TRUE(f.m_LayoutItems[4].m_aTrajectoryPoints.empty());
}

TEST(ItemLayoutReader, DrawOrderIsByLayerThenByItemIndexAndOnlyNegativeVisibleEnters) {
    // The lines are deliberately not in layer order: reflection1 comes before image1 here but must
    // follow it in the result, since on equal layers the item index decides. Layers 39 and -1 keep
    // an item out altogether, and so do the visible values 0 and 1, while -5 counts as visible.
    const auto f = Read({
        "reflection1_layer=2", "image1_layer=2", "snap_layer=5", "list_layer=0", "marquee_layer=39",
        "info_layer=-1", "custom0_visible=0", "custom1_visible=1", "custom2_visible=-5", "custom2_layer=1",
    });
    std::vector<int> types = DrawOrderTypes(f);
    // Item types named by a line: list 2 (layer 0), custom2 7 (layer 1), image1 18 and reflection1 32
    // (layer 2), snap 0 (layer 5); never-named items are on layer 0 with type -1.
    std::vector<int> named;
    // Unnamed items share layer 0 with the list, so they are removed before the order is compared.
    for (int t : types) {
        if (t != -1) named.push_back(t);
    }
    EXPECT_EQ(named, (std::vector<int>{2, 7, 18, 32, 0}));
    EXPECT_EQ(types.size(), 35u);  // marquee, info, custom0 and custom1 stay out
}

TEST(ItemLayoutReader, GradualMaskForcesAlpha254OnVisibleItemsOnly) {
    // Three images differ in one respect each: image2 meets both conditions, image3 is not
    // visible, and image4 has a positive switch, which does not count as on.
    const auto f = Read({"image2_gradualmask=-1", "image2_alpha=100", "image3_gradualmask=-1", "image3_alpha=100",
                         "image3_visible=0", "image4_gradualmask=1", "image4_alpha=100"});
    EXPECT_EQ(f.m_LayoutItems[19].m_nAlpha, 254);
    EXPECT_EQ(f.m_LayoutItems[20].m_nAlpha, 100);
    EXPECT_EQ(f.m_LayoutItems[21].m_nAlpha, 100);
    // The draw order holds its own entries, so the forced alpha must be found there as well as in
    // m_LayoutItems.
    for (const auto& copy : f.m_aDrawOrder) {
        if (copy.m_nType == 19) {
            EXPECT_EQ(copy.m_nAlpha, 254);
        }
    }
}

TEST(ItemLayoutReader, KeysAreLowerCasedAndCutAtTheFirstUnderscore) {
    // Only the first underscore divides the name, so "listtxt_font_color" means key font_color of
    // item listtxt. Lines without an underscore are matched as keys of the whole layout, and lines
    // that match nothing are passed over.
    const auto f = Read({"SNAP_TOP=5", "snap=1", "listtxt_font_color=255", "list_top=9", "RESOLUTIONX=800",
                         "resolutiony=600", "bogus_top=3", "image1_nosuchkey=4", "no equals sign"});
    EXPECT_EQ(f.m_LayoutItems[0].m_nTop, 5);
    // "snap=1" has no item key and must leave the snap item as the first line set it.
    EXPECT_EQ(f.m_LayoutItems[0].m_nType, 0);
    EXPECT_EQ(f.m_LayoutItems[1].m_nFontColor, 255);
    // Item 1 is listtxt and item 2 is list, so this shows that list_top did not go to the item
    // with the longer name.
    EXPECT_EQ(f.m_LayoutItems[1].m_nTop, 0);
    EXPECT_EQ(f.m_LayoutItems[2].m_nTop, 9);
    EXPECT_EQ(f.m_LayoutItems[18].m_nType, 18);  // an unknown item key still names the item
    EXPECT_EQ(f.m_nLayoutResolutionX, 800);
    EXPECT_EQ(f.m_nLayoutResolutionY, 600);
}

TEST(ItemLayoutReader, LayoutWideKeys) {
    struct Case {
        std::string line;
        std::int32_t transparent;
    };
    // 255 has only its low byte set, which becomes the top five bits: 31 shifted left by 11 is
    // 0xF800. Text that is no number counts as 0.
    for (const Case& c : {Case{"transparent=16777215", 65535}, Case{"transparent=16711935", 63519},
                          Case{"transparent=0", 0}, Case{"transparent=255", 0xF800}, Case{"transparent=junk", 0}}) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Read({c.line}).m_nTransparentColor, c.transparent);
    }
    const auto f = Read({"loopmp3=yes", "control=2"});
    EXPECT_EQ(f.m_bLoopMp3, "yes");
    EXPECT_EQ(f.m_nLayoutControl, 2);
}

// The order of lines decides: the file name line loads only if the switch is already on at that
// moment, and turning the switch on later does not make up for it.
TEST(ItemLayoutReader, ATrajectoryLoadsOnlyWhenItsSwitchCameFirst) {
    MemoryFolder folder;
    folder.files["path.trj"] = "1,2,3,4,5;\r\n6,7,8,9,10;\r\n";
    const auto before = Read({"image1_trajectoryfile=path.trj", "image1_usetrajectory=-1"}, &folder);
    EXPECT_TRUE(before.m_LayoutItems[18].m_aTrajectoryPoints.empty());
    EXPECT_EQ(before.m_LayoutItems[18].m_nUseTrajectory, 0);  // on, but nothing to follow
    // The folder was not asked at all, so the load was skipped and did not merely fail.
    EXPECT_EQ(folder.asked.size(), 0u);

    const auto after = Read({"image1_usetrajectory=-1", "image1_trajectoryignoreresize=0",
                             "image1_trajectoryfile=path.trj"}, &folder);
    // The name from the line is joined to the layout's folder before the file is asked for, and it
    // is asked for once.
    EXPECT_EQ(folder.asked, (std::vector<std::string>{"C:\\lay\\path.trj"}));
    ASSERT_EQ(after.m_LayoutItems[18].m_aTrajectoryPoints.size(), 2u);
    EXPECT_EQ(after.m_LayoutItems[18].m_nUseTrajectory, -1);
    // With ignoreresize at 0 the size comes from the file: the second line is 6,7,8,9,10, where 6
    // and 7 are the position and 8 and 9 the size.
    EXPECT_EQ(after.m_LayoutItems[18].GetTrajectorySizeAt(1), (LayoutSize{8, 9}));
}

TEST(ItemLayoutReader, IgnoreResizeUsesTheSizeReadSoFar) {
    MemoryFolder folder;
    folder.files["p.trj"] = "1,2,3,4,5;\r\n";
    // The item's own size replaces the file's 3 by 4. When the file line is reached, the width is
    // 10 but the height line is still to come, so the size is 10 by 0.
    const auto f = Read({"image2_width=10", "image2_usetrajectoryenteritem=-1", "image2_trajectoryignoreresizeenteritem=-1",
                         "image2_trajectoryfileenteritem=p.trj", "image2_height=20"},
                        &folder);
    EXPECT_EQ(f.m_LayoutItems[19].GetEnterTrajectorySizeAt(0), (LayoutSize{10, 0}));
}

TEST(ItemLayoutReader, MissingAndEmptyTrajectoryFilesSwitchTheirTrajectoryOff) {
    MemoryFolder folder;
    folder.files["empty.trj"] = "";
    folder.files["comments.trj"] = "// nothing but a comment\r\n";
    // Each image uses a different trajectory slot and a different way of having no points: a file
    // that is absent, one that is empty, and one that holds only a comment.
    const auto f = Read({"image1_usetrajectory=-1", "image1_trajectoryfile=missing.trj",
                         "image2_usetrajectoryexititem=-1", "image2_trajectoryfileexititem=empty.trj",
                         "image3_usetrajectoryexititem2=-1", "image3_trajectoryfileexititem2=comments.trj"},
                        &folder);
    EXPECT_EQ(f.m_LayoutItems[18].m_nUseTrajectory, 0);
    EXPECT_EQ(f.m_LayoutItems[19].m_nUseTrajectoryExitItem, 0);
    EXPECT_EQ(f.m_LayoutItems[20].m_nUseTrajectoryExitItem2, 0);
}

TEST(ItemLayoutReader, StartIndexAndRepeatedTrajectoryLines) {
    MemoryFolder folder;
    folder.files["p.trj"] = "0,0,1,1,0;\r\n10,0,1,1,0;\r\n20,0,1,1,0;\r\n30,0,1,1,0;\r\n40,0,1,1,0;\r\n";
    // The start index is given before the file and counts from zero, so 3 selects the fourth
    // point, at 30,0.
    const auto f = Read({"reflection1_usetrajectory=-1", "reflection1_trajectorystartindex=3",
                         "reflection1_trajectoryfile=p.trj", "reflection1_trajectoryfile=p.trj"},
                        &folder);
    const auto& item = f.m_LayoutItems[32];
    // Naming the same file twice must replace the points; adding to them would give 10.
    EXPECT_EQ(item.m_aTrajectoryPoints.size(), 5u);
    EXPECT_EQ(item.m_nTrajectoryIndex, 3);
    EXPECT_EQ(item.GetTrajectoryPosition(), (LayoutPoint{30, 0}));
    EXPECT_EQ(f.m_LayoutItems[33].m_nType, -1);
}

TEST(ItemLayoutReader, ANewLayoutKeepsNothingOfThePreviousOne) {
    MemoryFolder folder;
    folder.files["p.trj"] = "1,1,1,1,1;\r\n";
    CLayoutFileFields f;
    f.ParseLayoutText(ItemLayout({"snap_selectionpos=4", "snap_scrolldelay=50", "image1_usetrajectory=-1",
                                  "image1_trajectoryfile=p.trj"}),
                      folder.Folder());
    // The second layout turns the switch on without naming a file. Had the old points survived,
    // the switch would have stayed on, so the final 0 also shows that they were cleared.
    f.ParseLayoutText(ItemLayout({"image1_usetrajectory=-1"}), folder.Folder());
    EXPECT_EQ(f.m_LayoutItems[0].m_nSelectionPos, 0);
    EXPECT_EQ(f.m_LayoutItems[0].m_nScrollDelay, 0);
    EXPECT_TRUE(f.m_LayoutItems[18].m_aTrajectoryPoints.empty());
    EXPECT_EQ(f.m_LayoutItems[18].m_nUseTrajectory, 0);
}

// The single list of expected values for the item fixture, shared by the protected files and by
// the text protected in memory, so all of those sources must describe the same layout.
void ExpectItemFixture(const CLayoutFileFields& f) {
    EXPECT_TRUE(f.m_bItemLayout);
    EXPECT_EQ(f.m_nLayoutResolutionX, 1024);
    EXPECT_EQ(f.m_nLayoutResolutionY, 768);
    EXPECT_EQ(f.m_bLoopMp3, "no");
    EXPECT_EQ(f.m_nLayoutControl, 2);
    EXPECT_EQ(f.m_nTransparentColor, 63519);
    const auto& snap = f.m_LayoutItems[0];
    EXPECT_EQ(snap.m_strImageFileName, "snapframe.png");
    EXPECT_EQ(snap.m_nTop, 50);
    EXPECT_EQ(snap.m_nLeft, 60);
    EXPECT_EQ(snap.m_nHasSelection, 0);
    EXPECT_EQ(f.m_LayoutItems[1].m_strTextAlign, "center");
    EXPECT_EQ(f.m_LayoutItems[1].m_nFontColor, 65280);
    const auto& image1 = f.m_LayoutItems[18];
    EXPECT_EQ(image1.m_nBitmapFontWidth, 7);
    EXPECT_EQ(image1.m_strDefaultText, "Insert coin");
    ASSERT_EQ(image1.m_aTrajectoryPoints.size(), 4u);
    // Both value lists run parallel to the points, one entry for each of the four, so they must be
    // filled together.
    EXPECT_EQ(image1.m_aTrajectoryValues, (std::vector<std::int32_t>{0, 0, 10, 270}));
    EXPECT_EQ(image1.m_aTrajectoryValues2, (std::vector<std::int32_t>{1, -1, 2, 3}));
    EXPECT_EQ(f.m_LayoutItems[32].m_nAlpha, 254);
    EXPECT_EQ(f.m_LayoutItems[11].m_strAction, "NEXT");
    std::vector<int> named;
    for (const auto& item : f.m_aDrawOrder)
        if (item.m_nType != -1) named.push_back(item.m_nType);
    EXPECT_EQ(named, (std::vector<int>{1, 0, 18, 32, 11}));  // layout (visible 0) left out
}

// The fixture's trajectory comes from this file. Without it image1 would have no points, and the
// check for four would stop ExpectItemFixture early.
MemoryFolder FixtureFolder() {
    MemoryFolder folder;
    folder.files["star_path.trj"] = LayoutFixture("star_path.trj");
    return folder;
}

TEST(ItemLayoutReader, ReadsEditorProtectedFixturesWithConstantsItWasNeverTold) {
    for (const char* name : {"item_protected_offset_251_modulus_5.cfg", "item_protected_offset_0_modulus_1.cfg"}) {
        SCOPED_TRACE(name);
        const std::string bytes = LayoutFixture(name);
        ASSERT_FALSE(bytes.empty());
        MemoryFolder folder = FixtureFolder();
        CLayoutFileFields f;
        // The call passes only the bytes and the folder, so the reader has to work out the offset
        // and modulus named in the fixture's file name from the text itself.
        f.ParseLayoutText(bytes, folder.Folder());
        ExpectItemFixture(f);
    }
}

TEST(ItemLayoutReader, ReadsTheSameLayoutUnderArbitraryConstants) {
    const std::string body = LayoutFixture("item_body.txt");
    ASSERT_FALSE(body.empty());
    const auto lines = nivora::layout::SplitLayoutLines(body);
    // Pairs of offset and modulus, with the offsets 0 and 255 as the ends of a byte. The body is
    // protected anew for each pair and must read the same every time.
    for (const LayoutProtection c : {LayoutProtection{0, 1}, LayoutProtection{1, 2}, LayoutProtection{250, 3},
                                     LayoutProtection{255, 7}, LayoutProtection{128, 11}, LayoutProtection{33, 64},
                                     LayoutProtection{99, 1000}, LayoutProtection{7, 13}}) {
        // An offset of one byte would be streamed as a character, so it is widened to int to
        // appear as a number.
        SCOPED_TRACE(testing::Message() << int{c.offset} << "/" << c.modulus);
        MemoryFolder folder = FixtureFolder();
        CLayoutFileFields f;
        f.ParseLayoutText(ItemLayout(lines, c), folder.Folder());
        ExpectItemFixture(f);
    }
}

TEST(ItemLayoutReader, AModulusLargerThanTheFirstLinesIsFoundWhereTheCounterWraps) {
    CLayoutFileFields f;
    f.ParseLayoutText(LayoutFixture("item_protected_modulus_100.cfg"), LayoutFolder::None());
    EXPECT_EQ(f.m_LayoutItems[0].m_nLeft, 4321);
    // image(k % 7 + 1)_top = k for k up to 149: the last write to each image wins.
    for (int k = 143; k <= 149; ++k) EXPECT_EQ(f.m_LayoutItems[18 + k % 7].m_nTop, k) << k;
}

TEST(ItemLayoutReader, AProtectedFileWithoutAnyKnownKeyIsReportedOnTheTrace) {
    std::vector<std::string> traced;
    // The hook refers to the local vector, so it is removed at the end of the test, before the
    // vector is destroyed.
    nivora::sys::SetTraceHook([&](std::string_view text) { traced.emplace_back(text); });
    CLayoutFileFields f;
    // The lines after the header hold no recognisable key, which must give exactly one message for
    // the whole text and not one for each line.
    f.ParseLayoutText("tal=01\r\n\x01\x02\x03\r\n\xff\xfe=\r\n", LayoutFolder::None());
    EXPECT_EQ(traced.size(), 1u);
    EXPECT_EQ(f.m_aDrawOrder.size(), 39u);  // still a layout of defaults
    traced.clear();
    f.ParseLayoutText(ItemLayout({"snap_top=1"}), LayoutFolder::None());
    // An item layout with a known key and a fixed layout with nothing in it must both stay silent.
    f.ParseLayoutText("TAL=02\r\n\r\n", LayoutFolder::None());
    EXPECT_TRUE(traced.empty());
    nivora::sys::SetTraceHook({});
}

TEST(ItemLayoutReader, TheHeaderCountsOnlyOnTheFirstNonCommentLine) {
    CLayoutFileFields f;
    // Calls the item parser directly, so the format is already settled. The first line after the
    // comment is a setting and not a header, so the text is read as it stands, and the later
    // tal=01 neither sets anything nor stops the lines after it.
    f.ParseItemLayoutText("// made by hand\r\nsnap_top=3\r\ntal=01\r\nsnap_left=4\r\n", LayoutFolder::None());
    EXPECT_EQ(f.m_LayoutItems[0].m_nTop, 3);
    EXPECT_EQ(f.m_LayoutItems[0].m_nLeft, 4);
}

}  // namespace
