/*
 * Checks CTextList and CGameTextList: moving through the entries, looking up the selected one,
 * placing rows in the three styles, and parsing per-row places, fonts and offsets. The selected
 * entry is m_nTop plus m_nSelection, and the navigation tests set both fields directly to reach
 * states that plain moves would not give. Drawing tests attach a RecordingSink, set the geometry
 * or layout, add entries and compare the recorded texts and pictures. The set-up resets per-row
 * tables, so the definitions are parsed after InitFromLayout.
 */
#include <gtest/gtest.h>

#include "frontend/lists/game_text_list.h"
#include "frontend/lists/str_array.h"
#include "frontend/lists/text_list.h"
#include "tests/frontend/widgets/widget_fakes.h"

using nivora::video::Rect;

namespace {

void Fill(CTextList& list, int count) {
    list.Clear();
    for (int i = 0; i < count; ++i) list.AddItem("g" + std::to_string(i) + ".png", "Game " + std::to_string(i));
}

// A list state before one move and the top and selection wanted after it. The selection is a row
// on screen, not an entry number.
struct MoveCase {
    const char* name;
    int count, rows, top, selection;
    bool fixed, down;
    int want_top, want_selection;
};

// A free selection moves within the rows first and scrolls the list once it stands on the outer
// row. Going down it may not pass the last entry: with 10 entries and 5 rows, top 5 and row 4
// already give entry 9. A fixed selection keeps its row and moves only the top, which may fall to
// minus that row so that the first entry can still be reached.
TEST(ListNavigation, OneRowMovesInEveryCase) {
    const MoveCase cases[] = {
        {"step inside the rows", 10, 5, 0, 0, false, true, 0, 1},
        {"last visible row scrolls", 10, 5, 0, 4, false, true, 1, 4},
        {"end of a 10-entry list with 5 rows stays at count - rows", 10, 5, 5, 4, false, true, 5, 4},
        {"selection never passes the last entry", 10, 5, 5, 3, false, true, 5, 4},
        {"restored on a shrunk list: bounded by top + row", 8, 5, 6, 1, false, true, 6, 1},
        {"restored past the end on the last row comes back", 3, 5, 0, 4, false, true, 0, 2},
        {"empty list", 0, 5, 0, 0, false, true, 0, 0},
        {"fixed row scrolls down", 10, 5, 0, 2, true, true, 1, 2},
        {"fixed row stops with the last entry in it", 10, 5, 7, 2, true, true, 7, 2},
        {"up inside the rows", 10, 5, 3, 2, false, false, 3, 1},
        {"up at row 0 scrolls", 10, 5, 3, 0, false, false, 2, 0},
        {"up at the first entry stays", 10, 5, 0, 0, false, false, 0, 0},
        {"fixed row 2 up from the first entry: top goes to -1", 10, 5, 0, 2, true, false, -1, 2},
        {"fixed row 2 stops at top -2", 10, 5, -2, 2, true, false, -2, 2},
    };
    for (const auto& c : cases) {
        CGameTextList list;
        // Moving and looking up keys work without a sink, so navigation can be tested without any
        // drawing.
        list.SetSink(nullptr);
        Fill(list, c.count);
        list.m_nRows = c.rows;
        list.m_nTop = c.top;
        list.m_nSelection = c.selection;
        list.m_bFixedSelection = c.fixed;
        // Both moves return the new top, not the selection, even when nothing changed.
        const int result = c.down ? list.MoveDown() : list.MoveUp();
        EXPECT_EQ(result, c.want_top) << c.name;
        EXPECT_EQ(list.m_nTop, c.want_top) << c.name;
        EXPECT_EQ(list.m_nSelection, c.want_selection) << c.name;
        // In the cases that have entries, the move must leave the selection on a real one, even
        // when it started past the end.
        if (c.count > 0) {
            EXPECT_NE(list.GetSelectedKey(), "") << c.name;
        }
    }
}

TEST(ListNavigation, FixedRowAtTheStartShowsEmptyRowsAndSelectsTheFirstEntry) {
    RecordingSink sink;
    CGameTextList list;
    list.SetSink(&sink);
    Fill(list, 10);
    list.m_nRows = 5;
    list.m_fRowHeight = 20;
    list.m_nSelection = 2;
    list.m_bFixedSelection = 1;
    list.MoveUp();
    list.MoveUp();
    list.MoveUp();
    EXPECT_EQ(list.m_nTop, -2);
    EXPECT_EQ(list.GetSelectedKey(), "g0.png");
    list.SetSelection(4);  // ignored while fixed
    EXPECT_EQ(list.m_nSelection, 2);
    list.m_nStyle = 1;
    list.RowBefore();
    ASSERT_EQ(sink.texts.size(), 3U);  // rows 0 and 1 have no entry
    EXPECT_EQ(sink.texts[0].text, "Game 0");
    // Row 2 is the first with an entry, at 2 * 20 = 40. The two empty rows above keep their space,
    // so the remaining rows do not slide up.
    EXPECT_EQ(sink.texts[0].rect.top, 40);
}

TEST(TextList, SelectedKeyAndTitleNeverFail) {
    CTextList list;
    EXPECT_EQ(list.GetSelectedKey(), "");
    EXPECT_EQ(list.GetSelectedTitle(), "");
    Fill(list, 3);
    list.m_nRows = 5;
    // Three entries fit into five rows, so there is nothing to scroll and the top stays 0.
    EXPECT_EQ(list.ScrollDown(), 0);
    list.SetSelection(4);
    // Row 4 is past the last of the three entries. The key is then empty, but the title falls back
    // to the first entry, so the two need not describe the same thing. Below the start, at -3 + 1
    // = -2, both are empty.
    EXPECT_EQ(list.GetSelectedKey(), "");
    EXPECT_EQ(list.GetSelectedTitle(), "Game 0");
    list.m_nTop = -3;
    list.SetSelection(1);
    EXPECT_EQ(list.GetSelectedKey(), "");
    EXPECT_EQ(list.GetSelectedTitle(), "");
    list.m_nTop = 1;
    EXPECT_EQ(list.GetSelectedKey(), "g2.png");
    EXPECT_EQ(list.ScrollUp(), 0);
    EXPECT_EQ(list.ScrollUp(), 0);
}

// Expected places for one text style. The escapement is the turn of the font in tenths of a
// degree, so 900 is a quarter turn.
struct StyleCase {
    int style;
    float pitch;  // forced column pitch, 0 to keep the geometry's
    std::vector<Rect> text_rects;
    std::vector<ListPlace> selection_places;
    int escapement;
};

// The list is at 10,100, 400 wide and 300 high, with 3 rows. Style 1 steps down by 300 / 3 = 100.
// Style 2 starts at the right edge, 10 + 400 = 410, and steps left by 133, the whole part of 400 /
// 3, with its text rectangle one list height higher, at 100 - 300 = -200. Style 3 steps right from
// 10. Text rectangles keep the full 400 by 300 of the list, while the selection covers a single
// row or column.
TEST(TextList, RectanglesOfTheThreeStyles) {
    const StyleCase cases[] = {
        {1, 0, {{10, 100, 410, 400}, {10, 200, 410, 500}, {10, 300, 410, 600}}, {{10, 200, 400, 100}}, 0},
        {2, 0, {{410, -200, 810, 100}, {277, -200, 677, 100}, {144, -200, 544, 100}}, {{144, 100, 133, 300}}, -900},
        {3, 0, {{10, 100, 410, 400}, {143, 100, 543, 400}, {276, 100, 676, 400}}, {{143, 100, 133, 300}}, 900},
        {3, 20.0F, {{10, 100, 410, 400}, {31, 100, 431, 400}, {52, 100, 452, 400}}, {{31, 100, 21, 300}}, 900},
        {3, 19.5F, {{10, 100, 410, 400}, {29, 100, 429, 400}, {48, 100, 448, 400}}, {{29, 100, 19, 300}}, 900},
    };
    for (const auto& c : cases) {
        RecordingSink sink;
        sink.files = {"sel.png"};
        CTextList list;
        list.SetSink(&sink);
        Fill(list, 5);
        list.SetGeometry(nullptr, 10, 100, 400, 300, 3, 4, 1, 4);
        // This has to follow SetGeometry, which works out a pitch of its own. In style 3 the whole
        // part of the pitch is used, and an even one grows by 1: 20 steps by 21, 19.5 by 19, and
        // 133 stays as it is.
        if (c.pitch != 0) list.m_fColumnPitch = c.pitch;
        list.SetStyle(c.style);
        list.SetSelection(1);
        list.LoadSelectionImage("sel.png", 0);
        list.Draw();
        ASSERT_EQ(sink.texts.size(), c.text_rects.size()) << c.style;
        for (std::size_t i = 0; i < c.text_rects.size(); ++i) {
            EXPECT_EQ(sink.texts[i].rect, c.text_rects[i]) << "style " << c.style << " row " << i;
            EXPECT_EQ(sink.texts[i].font.escapement, c.escapement);
            // The font height stays at the row height of 300 / 3 = 100 in the turned styles too,
            // whatever the column pitch, and the width is a quarter of it.
            EXPECT_EQ(sink.texts[i].font.height, 100);
            EXPECT_EQ(sink.texts[i].font.width, 25);
            EXPECT_EQ(sink.texts[i].format, 4U);
        }
        ASSERT_EQ(sink.pictures.size(), c.selection_places.size());
        EXPECT_EQ(sink.pictures[0].place, c.selection_places[0]) << "style " << c.style << " pitch " << c.pitch;
    }
}

TEST(TextList, BackgroundMarkedRowsAndEmptyList) {
    RecordingSink sink;
    sink.files = {"bg.png", "sel.png"};
    // Marked rows are found by key, not by title or position. The array is declared before the
    // list and so outlives it.
    CStrArray marked{"g1.png"};
    CTextList list;
    list.SetSink(&sink);
    list.SetGeometry(nullptr, 0, 0, 200, 100, 2, 4, 1, 0);
    list.LoadBackgroundImage("bg.png", 0);
    list.LoadSelectionImage("sel.png", 0);
    list.SetAlphas(200, 128);
    list.Draw();  // empty: only the background
    ASSERT_EQ(sink.pictures.size(), 1U);
    EXPECT_EQ(sink.pictures[0].file, "bg.png");
    EXPECT_EQ(sink.pictures[0].alpha, 200);
    sink.ClearRecords();
    Fill(list, 2);
    list.SetWord3(&marked);
    list.Draw();
    ASSERT_EQ(sink.pictures.size(), 3U);
    EXPECT_EQ(sink.pictures[1].alpha, 128);  // row 0 selected
    // The marked row gets the selection picture again, at half the selection alpha: 128 / 2 = 64.
    EXPECT_EQ(sink.pictures[2].alpha, 64);   // row 1 marked, half alpha
    EXPECT_EQ(sink.pictures[2].place, (ListPlace{0, 50, 200, 50}));
    list.LoadBackgroundImage("missing.png", 0);
    // A failed load clears the flag, so the earlier background does not remain marked as loaded.
    EXPECT_EQ(list.m_bBackgroundLoaded, 0);
}

TEST(TextList, ZeroRowsDrawNothingAndDivideByNothing) {
    RecordingSink sink;
    CTextList list;
    list.SetSink(&sink);
    Fill(list, 4);
    // The row count and the other divisors are 0 while the list has entries, so all three styles
    // must cope with having nothing to divide by.
    list.SetGeometry(nullptr, 0, 0, 200, 100, 0, 0, 0, 0);
    for (int style : {1, 2, 3}) {
        list.SetStyle(style);
        list.Draw();
    }
    EXPECT_TRUE(sink.texts.empty());
}

// An entry is stored once its closing mark is read: a semicolon for places and fonts, a comma for
// offsets. Rows that are not reached keep their old values, because parsing does not clear the
// tables first.
TEST(GameTextListParsers, PositionsFontsAndOffsets) {
    CGameTextList list;
    list.ParseIntList("10,20,300,30;10,60,300,30;");
    EXPECT_EQ(list.m_arcRowPlace[0], (ListPlace{10, 20, 300, 30}));
    EXPECT_EQ(list.m_arcRowPlace[1], (ListPlace{10, 60, 300, 30}));
    list.ParseIntList("1,2,3,4;5,6,7,8");  // the last entry has no ";"
    EXPECT_EQ(list.m_arcRowPlace[0], (ListPlace{1, 2, 3, 4}));
    EXPECT_EQ(list.m_arcRowPlace[1], (ListPlace{10, 60, 300, 30}));
    list.ParseIntList(";9,9,9,9;");  // an empty first entry stops at once
    EXPECT_EQ(list.m_arcRowPlace[0], (ListPlace{1, 2, 3, 4}));
    // Numbers are read leniently: "7px" gives 7, while "x" and an empty field give 0.
    list.ParseIntList("7px,x,-3,;");
    EXPECT_EQ(list.m_arcRowPlace[0], (ListPlace{7, 0, -3, 0}));

    // The height comes first, the colour third, and everything after the third comma up to the
    // semicolon is the face name, so a name may hold commas itself.
    list.ParseFontList("24,24,16777215,Arial;30,30,65535,Courier New,Bold;");
    EXPECT_EQ(list.m_anRowFontHeight[0], 24);
    EXPECT_EQ(list.m_acrRowColor[0], 0xFFFFFFU);
    EXPECT_EQ(list.m_astrRowFontName[0], "Arial");
    EXPECT_EQ(list.m_anRowFontHeight[1], 30);
    EXPECT_EQ(list.m_acrRowColor[1], 0xFFFFU);
    EXPECT_EQ(list.m_astrRowFontName[1], "Courier New,Bold");
    EXPECT_EQ(list.m_anRowFontHeight[2], 24);  // not reached

    // Despite its name this parser fills the dynamic offsets of the rows. In "5,5" below the
    // second value lacks its comma, so row 1 keeps the 10 from this call.
    list.ParseAlphaList("0,10,20,10,0,");
    EXPECT_EQ(list.m_anDynamicOffset[1], 10);
    EXPECT_EQ(list.m_anDynamicOffset[2], 20);
    list.ParseAlphaList("5,5");
    EXPECT_EQ(list.m_anDynamicOffset[0], 5);
    EXPECT_EQ(list.m_anDynamicOffset[1], 10);
}

TEST(GameTextListParsers, DefinitionsLongerThanTheTablesStopAtTheirEnd) {
    std::string places, fonts, offsets;
    for (int i = 0; i < 400; ++i) {
        places += std::to_string(i) + ",1,2,3;";
        fonts += "10,10,255,F" + std::to_string(i) + ";";
        offsets += std::to_string(i) + ",";
    }
    CGameTextList list;
    list.ParseIntList(places);
    list.ParseFontList(fonts);
    list.ParseAlphaList(offsets);
    EXPECT_EQ(list.m_arcRowPlace[kMaxListRows - 1].x, kMaxListRows - 1);
    // Entry names count from F0, so F253 in the last row means the limit is 254 rows. The element
    // after it exists but must stay empty.
    EXPECT_EQ(list.m_astrRowFontName[kMaxListRows - 1], "F253");
    EXPECT_EQ(list.m_astrRowFontName[kMaxListRows], "");
    EXPECT_EQ(list.m_anDynamicOffset[kMaxListRows - 1], kMaxListRows - 1);

    RecordingSink sink;
    list.SetSink(&sink);
    // Asks for 1000 rows, which is cut to kMaxListRows because the per-row tables hold no more.
    list.InitFromLayout(nullptr, 0, 0, 100, 100, 10, 1000, 0, 0, 0, 0, 0, 4, 1, 0, 0, 0, 0, "", 0, 0);
    EXPECT_EQ(list.m_nRows, kMaxListRows);
    EXPECT_EQ(list.m_astrRowFontName[0], "Arial");  // reset by the set-up
    for (int i = 0; i < 300; ++i) list.AddItem("k", "t");
    list.Draw();
    list.RowBefore();
    // The 300 entries fill all 254 rows, and Draw and RowBefore each write one text per row.
    EXPECT_EQ(sink.texts.size(), 2U * kMaxListRows);
}

// Smart text splits a title at its bracket and draws the bracketed part in its own font and
// colour. A title that begins with the bracket has nothing in front of it and is drawn whole.
TEST(GameTextList, SmartTextSelectionFontAndFreeRows) {
    RecordingSink sink;
    CGameTextList list;
    list.SetSink(&sink);
    list.InitFromLayout(nullptr, 0, 0, 300, 100, 20, 2, 0, 0, 0, 0, 0, 4, 1, 1, 0, 0, 0, "", 0, 0);
    list.ParseIntList("10,20,300,30;10,60,300,30;");
    list.SetFontName("Verdana");
    list.m_bUseSmartText = 1;
    list.m_bUseSmartTextColor = 1;
    list.m_crSmartFontColor = 0x00FF00;
    list.m_nSmartFontOffsetX = 3;
    list.m_nSmartFontOffsetY = 4;
    list.m_bUseSelectionFont = 1;
    list.AddItem("a.png", "Game One (Japan)");
    list.AddItem("b.png", "(Proto) Game");
    list.Draw();
    ASSERT_EQ(sink.texts.size(), 3U);
    EXPECT_EQ(sink.texts[0].text, "Game One ");
    EXPECT_EQ(sink.texts[0].font, (ListFont{"Verdana", 24, 0, 0, 5, 400}));  // selection: 20 + 4
    EXPECT_EQ(sink.texts[0].color, 0xFFFFU);
    EXPECT_EQ(sink.texts[0].rect, (Rect{10, 20, 310, 50}));
    EXPECT_EQ(sink.texts[1].text, "(Japan)");
    // The second part starts where the first ends: row x 10, plus the 90 the sink measures for
    // "Game One ", plus the smart offset 3. Its top is 20 + 4, while right and bottom stay those
    // of the row.
    EXPECT_EQ(sink.texts[1].rect, (Rect{10 + 90 + 3, 24, 310, 50}));
    EXPECT_EQ(sink.texts[1].font.height, 10);  // half the row height
    EXPECT_EQ(sink.texts[1].color, 0x00FF00U);
    EXPECT_EQ(sink.texts[2].text, "(Proto) Game");
    // The unselected row keeps the set-up height of 20; the extra 4 belongs to the selection font.
    EXPECT_EQ(sink.texts[2].font.height, 20);
    EXPECT_EQ(sink.texts[2].format, 1U);
}

// Rows are 50 high with a gap of 10, so row 1 is at 50 + 60 = 110. With both flags set the
// selection starts half a gap higher, at 105, and is 50 + 10 = 60 high. The picture list differs
// here: it adds the gap twice.
TEST(GameTextList, SpacedRowsPlaceTheSelectionWithTheOffsets) {
    struct Case {
        int include_offset, include_horizontal;
        ListPlace want;
    };
    const Case cases[] = {
        {1, 1, {100, 105, 300, 60}},  // row 1: half the offset above, the offset below, not shifted
        {0, 0, {107, 110, 300, 50}},  // follows the row's dynamic offset
    };
    for (const auto& c : cases) {
        RecordingSink sink;
        sink.files = {"sel.png"};
        CGameTextList list;
        list.SetSink(&sink);
        list.InitFromLayout(nullptr, 100, 50, 300, 400, 50, 3, 0, 0, 1, 10, c.include_offset, 4, 1, 0,
                            c.include_horizontal, 0, 0, "", 0, 0);
        // Moves row 1 right by 7. Its text follows in both cases, the selection only when both
        // flags are off.
        list.ParseAlphaList("0,7,");
        list.LoadSelectionImage("sel.png", 0);
        Fill(list, 3);
        list.RowBefore();
        ASSERT_EQ(sink.texts.size(), 3U);
        EXPECT_EQ(sink.texts[1].rect, (Rect{107, 110, 407, 510}));
        EXPECT_EQ(sink.texts[2].rect.top, 170);
        ASSERT_EQ(sink.pictures.size(), 1U);
        EXPECT_EQ(sink.pictures[0].place, c.want);
    }
}

TEST(GameTextList, RowFontsAndSelectionVideo) {
    RecordingSink sink;
    sink.files = {"L\\selection.avi", "sel.png"};
    CGameTextList list;
    list.SetSink(&sink);
    list.InitFromLayout(nullptr, 0, 0, 300, 100, 20, 2, 1, 0, 1, 0, 0, 4, 1, 0, 0, 2, 3, "L\\", 4, 5);
    // The set-up itself looks for selection.avi in the layout folder and opens it, so the file has
    // to be in the sink before InitFromLayout runs.
    EXPECT_EQ(list.m_bSelectionVideoOpen, 1);
    list.ParseFontList("30,30,255,Courier;");
    list.m_bRowFonts = 1;
    list.ParseIntList("0,0,100,20;0,20,100,20;");
    list.LoadSelectionImage("sel.png", 0);
    Fill(list, 2);
    list.Draw();
    ASSERT_EQ(sink.texts.size(), 2U);
    EXPECT_EQ(sink.texts[0].font.face, "Courier");
    EXPECT_EQ(sink.texts[0].font.height, 30);
    EXPECT_EQ(sink.texts[0].color, 255U);
    // Only row 0 has a font definition; row 1 falls back to the defaults that the set-up put into
    // the tables, Arial at height 24.
    EXPECT_EQ(sink.texts[1].font.face, "Arial");
    EXPECT_EQ(sink.texts[1].font.height, 24);
    ASSERT_EQ(sink.pictures.size(), 1U);
    // The last two layout numbers enlarge the selection beyond its row: 100 + 4 = 104 wide and 20
    // + 5 = 25 high.
    EXPECT_EQ(sink.pictures[0].place, (ListPlace{2, 23, 104, 25}));
    // One Draw hands one video frame to the selection picture, which is the last picture loaded.
    EXPECT_EQ(sink.last_picture->video_frames, 1);
}

}  // namespace
