/*
 * Checks CPictureList and CMarqueeList against a RecordingSink, which keeps the loads, drawn
 * pictures and titles for comparison. The drawing tests give a list its sink, style, geometry and
 * entries, then call Draw with a picture folder and a stand-by folder. They cover the picture
 * cache, the places of rows and selection, the per-row definitions, the change from one layout to
 * another and the fixed selection. A row shows the entry at m_nTop plus its row number, so
 * scrolling decides which pictures must be in the cache.
 */
#include <gtest/gtest.h>

#include "frontend/display/layout_item.h"
#include "frontend/lists/marquee_list.h"
#include "frontend/lists/picture_list.h"
#include "tests/frontend/widgets/widget_fakes.h"

namespace {

void Fill(CPictureList& list, int count) {
    list.FreeSpriteArray();
    for (int i = 0; i < count; ++i) list.AddItem("g" + std::to_string(i) + ".png", "Game " + std::to_string(i));
}

// Both ends are included. The sort is by text, so g10.png comes before g7.png; the cached keys are
// compared in that same order.
std::vector<std::string> Keys(int first, int last) {
    std::vector<std::string> keys;
    for (int i = first; i <= last; ++i) keys.push_back("g" + std::to_string(i) + ".png");
    std::sort(keys.begin(), keys.end());
    return keys;
}

TEST(PictureListCache, AWindowAroundTheFirstMissingRowIsLoadedOnce) {
    RecordingSink sink;
    CMarqueeList list;
    list.SetSink(&sink);
    Fill(list, 30);
    list.SetStyle(1);
    list.SetGeometry(nullptr, 0, 0, 100, 250, 5, 1);
    list.m_nTop = 12;
    list.Draw("P\\", "L\\");
    // With 5 rows and top 12, entry 12 is the first one missing. The window runs from 5 before it
    // to 4 after it, 12 - 5 = 7 to 12 + 4 = 16, which is twice the row count.
    EXPECT_EQ(list.CachedKeys(), Keys(7, 16));
    const int first_loads = list.PictureLoads();
    list.Draw("P\\", "L\\");
    list.Draw("P\\", "L\\");
    EXPECT_EQ(list.PictureLoads(), first_loads);  // standing still loads nothing
    list.m_nTop = 17;
    // Dropping the earlier records makes loads[0] below the first read caused by the jump to top
    // 17.
    sink.ClearRecords();
    list.Draw("P\\", "L\\");
    EXPECT_EQ(list.CachedKeys(), Keys(12, 21));
    // Entries 12 to 16 were in the old window: only 17 to 21 are read again (each is missing and
    // takes its stand-by picture too).
    EXPECT_EQ(sink.loads.size(), 10U);
    EXPECT_EQ(sink.loads[0], "P\\g17.png");
    EXPECT_EQ(sink.loads[1], "L\\MissingMarquee.png");
}

TEST(PictureListCache, MoreThanTenRowsLoadOnceAndScrollWithoutReloadingTheWindow) {
    RecordingSink sink;
    // All the files exist, so an entry costs one load. A missing one would also read the shared
    // stand-by picture, and that repeated path would upset the count of unique loads below.
    for (int i = 0; i < 400; ++i) sink.files.insert("P\\g" + std::to_string(i) + ".png");
    CMarqueeList list;
    list.SetSink(&sink);
    Fill(list, 400);
    list.SetStyle(1);
    list.SetGeometry(nullptr, 0, 0, 100, 600, 12, 1);
    list.Draw("P\\", "L\\");
    EXPECT_EQ(sink.loads.size(), 24U);  // a window of twice the rows
    std::size_t total = sink.loads.size();
    for (int frame = 0; frame < 100; ++frame) {
        const std::size_t before = sink.loads.size();
        list.Draw("P\\", "L\\");
        EXPECT_EQ(sink.loads.size(), before) << "frame " << frame << " redrew without a move";
        list.m_nTop += 1;
        list.Draw("P\\", "L\\");
    }
    total = sink.loads.size();
    // Every picture of entries 0 to 111 (the last window ends 12 past the top) read once.
    std::set<std::string> unique(sink.loads.begin(), sink.loads.end());
    // A set drops repeated paths, so equal sizes mean that no picture was read a second time
    // during the 100 single-row scrolls.
    EXPECT_EQ(unique.size(), total);
}

TEST(PictureList, StandByPictureCarriesTheTitle) {
    RecordingSink sink;
    sink.files = {"L\\MissingMarquee.png"};
    sink.sizes["L\\MissingMarquee.png"] = {400, 100};
    CMarqueeList list;
    list.SetSink(&sink);
    list.AddItem("pacman.png", "Pac-Man");
    list.SetStyle(1);
    list.SetGeometry(nullptr, 0, 0, 100, 100, 1, 1);
    list.m_strMissingFont = "Impact";
    list.Draw("P\\", "L\\");
    ASSERT_EQ(sink.titles.size(), 1U);
    EXPECT_EQ(sink.titles[0].text, "Pac-Man");
    EXPECT_EQ(sink.titles[0].file, "L\\MissingMarquee.png");
    EXPECT_EQ(sink.titles[0].font, (ListFont{"Impact", 100, 44, 0, 4, 0}));
    // With the flag off the count of titles must stay at one, although this call names another
    // picture folder.
    list.m_bMissingText = 0;
    list.DrawTextRows("Q\\", 0, 10, "L\\", "");
    EXPECT_EQ(sink.titles.size(), 1U);
}

// One layout of three rows in a list at y 100, 150 high, with an offset of 10. Spaced rows keep
// the full 150 / 3 = 50 and add the offset between them, giving tops 100, 160 and 220. Classic
// rows keep a pitch of 50 and take the offset out of the picture, which leaves 40. With both flags
// set the selection grows by the offset: it starts at 100 - 10 / 2 = 95 and is 50 + 2 * 10 = 70
// high.
struct PlainCase {
    const char* name;
    bool spaced;
    int include_offset, include_horizontal;
    std::vector<int> row_tops;
    int row_height;
    ListPlace selection;
};

TEST(PictureList, RowsAndSelectionOfStyle1) {
    const PlainCase cases[] = {
        {"item layout, both flags", true, 1, 1, {100, 160, 220}, 50, {10, 95, 200, 70}},
        {"item layout, no flags", true, 0, 0, {100, 160, 220}, 50, {13, 100, 200, 50}},
        {"classic layout", false, 1, 0, {100, 150, 200}, 40, {10, 100, 200, 50}},
    };
    for (const auto& c : cases) {
        RecordingSink sink;
        CMarqueeList list;
        list.SetSink(&sink);
        list.SetStyle(1);
        list.SetGeometry(nullptr, 10, 100, 200, 150, 3, c.spaced ? 1 : 0);
        list.m_nOffset = 10;
        list.m_bIncludeOffset = static_cast<std::uint8_t>(c.include_offset);
        list.m_bIncludeHorizontalOffset = static_cast<std::uint8_t>(c.include_horizontal);
        // Shifts row 0 by 3, which shows in the selection's x of 10 + 3 = 13 when both flags are
        // off. With both set the selection stays at 10.
        if (c.spaced) list.ParsePositions("3,");
        list.ApplyLayout("sel.png", 0, "");
        Fill(list, 3);
        sink.ClearRecords();
        list.Draw("P\\", "L\\");
        ASSERT_EQ(sink.pictures.size(), 4U) << c.name;
        std::vector<DrawnPicture> rows;
        for (const auto& drawn : sink.pictures) {
            if (drawn.file != "sel.png") rows.push_back(drawn);
        }
        ASSERT_EQ(rows.size(), 3U);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(rows[k].place.y, c.row_tops[k]) << c.name;
            EXPECT_EQ(rows[k].place.height, c.row_height) << c.name;
        }
        EXPECT_EQ(sink.pictures[1].file, "sel.png");  // over row 0, before row 1
        EXPECT_EQ(sink.pictures[1].place, c.selection) << c.name;
    }
}

// Four columns share a width of 800, so the pitch is 200 and a picture is 200 - 8 = 192 wide.
// Style 3 runs from left to right starting at 40; style 2 runs from right to left, its first
// column at 40 + 800 - 200 = 640. The selection is drawn after all the rows here, whereas style 1
// draws it straight after its own row.
TEST(PictureList, TurnedStylesPutColumnsAcrossTheList) {
    for (int style : {2, 3}) {
        RecordingSink sink;
        CMarqueeList list;
        list.SetSink(&sink);
        list.SetStyle(style);
        list.SetGeometry(nullptr, 40, 10, 800, 300, 4, 1);
        list.m_nOffset = 8;
        list.ApplyLayout("sel.png", 0, "");
        Fill(list, 4);
        list.SetSelection(1);
        list.Draw("P\\", "L\\");
        ASSERT_EQ(sink.pictures.size(), 5U);
        const std::vector<int> want = style == 2 ? std::vector<int>{640, 440, 240, 40} : std::vector<int>{40, 240, 440, 640};
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(sink.pictures[k].place, (ListPlace{want[k], 10, 192, 300})) << style;
        }
        EXPECT_EQ(sink.pictures[4].place, (ListPlace{want[1], 10, 192, 300}));
        ASSERT_FALSE(sink.loads.size() < 2);
        EXPECT_EQ(sink.last_picture->m_Load.orientation, style);
    }
    RecordingSink sink;
    CMarqueeList empty;
    empty.SetSink(&sink);
    empty.SetStyle(2);
    empty.SetGeometry(nullptr, 0, 0, 800, 300, 4, 1);
    empty.ApplyLayout("sel.png", 0, "");
    // With no entries the selection picture is still drawn, at 0,0 with a size of 320 by 200
    // instead of the 200 by 300 of a column.
    empty.Draw("P\\", "L\\");
    ASSERT_EQ(sink.pictures.size(), 1U);
    EXPECT_EQ(sink.pictures[0].place, (ListPlace{0, 0, 320, 200}));
}

TEST(PictureList, DefinitionsAndPerRowAlphas) {
    CPictureList list;
    // A value counts only once its comma is read, so the second 5 is dropped and row 1 keeps 0.
    // ParseSizes has the same rule with the semicolon: "128" changes nothing, "128;" sets row 0.
    list.ParsePositions("5,5");
    EXPECT_EQ(list.m_anDynamicOffset[0], 5);
    EXPECT_EQ(list.m_anDynamicOffset[1], 0);
    list.ParseSizes("128");
    EXPECT_EQ(list.m_anRowAlpha[0], 255);
    list.ParseSizes("128;");
    EXPECT_EQ(list.m_anRowAlpha[0], 128);
    // The first number of an entry becomes the row's alpha. ParseAlphas, in spite of its name,
    // fills the row places as x, y, width and height.
    list.ParseSizes("255,0;128,0;64,0;");
    EXPECT_EQ(list.m_anRowAlpha[2], 64);
    list.ParseAlphas("10,20,200,50;10,80,200,50;");
    EXPECT_EQ(list.m_arcRowPlace[1], (ListPlace{10, 80, 200, 50}));
    std::string many;
    // 300 values are more than the kMaxListRows rows of the table; parsing has to stop at the last
    // row.
    for (int i = 0; i < 300; ++i) many += "1,";
    list.ParsePositions(many);
    EXPECT_EQ(list.m_anDynamicOffset[kMaxListRows - 1], 1);
}

TEST(PictureList, EachSetUpClearsWhatTheLastLayoutSwitchedOn) {
    RecordingSink sink;
    CMarqueeList list;
    list.SetSink(&sink);
    CLayoutItem first;
    first.m_nNbItems = 3;
    first.m_nHeight = 150;
    first.m_nWidth = 100;
    // In a layout item -1 means switched on; the list holds the flag as 1.
    first.m_nFixSelection = -1;
    first.m_nListAlphaDef = -1;
    first.m_strListAlphaDefinitions = "10;20;30;";
    first.m_nAlpha = 200;
    list.ApplyLayoutSettings(PictureListLayoutFromItem(first, 1, "L\\", 0));
    EXPECT_EQ(list.m_bFixedSelection, 1);
    EXPECT_EQ(list.m_bRowAlphas, 1);
    // The copy keeps the definition string "10;20;30;", so the flag alone must turn row alphas off
    // and bring back the common alpha of 200.
    CLayoutItem second = first;
    second.m_nFixSelection = 0;
    second.m_nListAlphaDef = 0;
    list.ApplyLayoutSettings(PictureListLayoutFromItem(second, 1, "L\\", 0));
    EXPECT_EQ(list.m_bFixedSelection, 0);
    EXPECT_EQ(list.m_bRowAlphas, 0);
    Fill(list, 3);
    sink.ClearRecords();
    list.Draw("P\\", "L\\");
    int rows_drawn = 0;
    for (const auto& drawn : sink.pictures) {
        // The sink holds no files, yet a row is still recorded under its own path, so the folder
        // prefix tells rows from other pictures.
        if (drawn.file.rfind("P\\", 0) != 0) continue;
        EXPECT_EQ(drawn.alpha, 200);
        ++rows_drawn;
    }
    EXPECT_EQ(rows_drawn, 3);
}

TEST(PictureList, AClassicLayoutAfterAnItemLayoutKeepsNoneOfItsRowSettings) {
    RecordingSink sink;
    CMarqueeList list;
    list.SetSink(&sink);
    CLayoutItem item;
    item.m_nNbItems = 3;
    item.m_nHeight = 150;
    item.m_strDynamicOffset = "9,9,9,";
    item.m_nListHSelOffset = 4;
    item.m_nFixSelection = -1;
    list.ApplyLayoutSettings(PictureListLayoutFromItem(item, 1, "L\\", 0));
    EXPECT_EQ(list.m_anDynamicOffset[2], 9);
    // A classic layout has no per-row values of its own, so the 9s, the selection offset and the
    // fixed flag must be reset; otherwise they would leak from the item layout.
    list.ApplyLayoutSettings(ClassicPictureListLayout(1, 0, 0, 100, 150, 3, 10, "L\\", 0, 255, 255));
    EXPECT_EQ(list.m_anDynamicOffset[2], 0);
    EXPECT_EQ(list.m_nSelOffsetLeft, 0);
    EXPECT_EQ(list.m_bFixedSelection, 0);
    EXPECT_EQ(list.m_bSpacedRows, 0);
    EXPECT_EQ(list.m_nOffset, 10);
    EXPECT_EQ(sink.loads.back(), "L\\Selection.png");
}

TEST(PictureList, FixedSelectionKeepsTheFirstEntryInItsRow) {
    RecordingSink sink;
    CMarqueeList list;
    list.SetSink(&sink);
    list.SetStyle(1);
    list.SetGeometry(nullptr, 0, 0, 100, 250, 5, 1);
    list.m_bFixedSelection = 1;
    // The picture list accepts this although the selection is already fixed and no entry exists
    // yet.
    list.SetSelection(2);
    Fill(list, 10);
    list.MoveUp();
    list.MoveUp();
    list.MoveUp();
    // The selected entry is top + row, so -2 + 2 = 0 is the furthest the list can go up; the third
    // MoveUp changes nothing.
    EXPECT_EQ(list.m_nTop, -2);
    EXPECT_EQ(list.GetSelectedKey(), "g0.png");
    EXPECT_EQ(list.GetSelectedTitle(), "Game 0");
    list.Draw("P\\", "L\\");
    // Rows 0 and 1 hold no entry; nothing reads outside the list.
    ASSERT_FALSE(sink.pictures.empty());
    EXPECT_EQ(sink.pictures[0].place.y, 100);
}

}  // namespace
