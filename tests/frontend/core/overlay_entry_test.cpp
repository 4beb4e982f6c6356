// Tests of frontend/core/filter_keyboard.cpp and frontend/core/password_entry.cpp: the filter grid's
// cursor and keys, and the six-key code entry.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frontend/core/filter_keyboard.h"
#include "frontend/core/password_entry.h"

namespace {

TEST(FilterKeyboard, KeyCodesSpellTheGridAndTheCommandRow) {
    std::string row0, row1, row2;
    for (int c = 0; c < 12; ++c) {
        row0 += static_cast<char>(FilterKeyCode({0, c}));
        row1 += static_cast<char>(FilterKeyCode({1, c}));
        row2 += static_cast<char>(FilterKeyCode({2, c}));
    }
    EXPECT_EQ(row0, "0123456789AB");
    EXPECT_EQ(row1, "CDEFGHIJKLMN");
    EXPECT_EQ(row2, "OPQRSTUVWXYZ");
    for (int c = 0; c < 6; ++c) EXPECT_EQ(FilterKeyCode({3, c}), 91 + c);
}

TEST(FilterKeyboard, CursorMovesWrapAsTheGridDoes) {
    struct Case {
        TFilterCursor (*move)(TFilterCursor);
        const char* name;
        TFilterCursor from, to;
    };
    const Case cases[] = {
        {FilterCursorRight, "right", {3, 5}, {0, 0}},
        {FilterCursorRight, "right", {0, 11}, {1, 0}},
        {FilterCursorRight, "right", {2, 11}, {3, 0}},
        {FilterCursorLeft, "left", {0, 0}, {3, 5}},
        {FilterCursorLeft, "left", {1, 0}, {0, 11}},
        {FilterCursorLeft, "left", {3, 0}, {2, 11}},
        {FilterCursorDown, "down", {2, 9}, {3, 5}},
        {FilterCursorDown, "down", {3, 5}, {0, 6}},
        {FilterCursorDown, "down", {3, 4}, {0, 5}},
        {FilterCursorDown, "down", {0, 3}, {1, 3}},
        {FilterCursorUp, "up", {0, 10}, {3, 5}},
        {FilterCursorUp, "up", {0, 0}, {3, 5}},
        {FilterCursorUp, "up", {0, 3}, {3, 2}},
        {FilterCursorUp, "up", {3, 2}, {2, 2}},
    };
    for (const Case& c : cases) {
        const TFilterCursor got = c.move(c.from);
        EXPECT_EQ(got, c.to) << c.name << " from (" << c.from.row << "," << c.from.column << ") gave (" << got.row
                             << "," << got.column << ")";
    }
}

TEST(FilterKeyboard, EveryMoveStaysOnTheGrid) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < (r == 3 ? 6 : 12); ++c) {
            for (auto move : {FilterCursorRight, FilterCursorLeft, FilterCursorDown, FilterCursorUp}) {
                const TFilterCursor to = move({r, c});
                ASSERT_GE(to.row, 0);
                ASSERT_LT(to.row, 4);
                ASSERT_GE(to.column, 0);
                ASSERT_LT(to.column, to.row == 3 ? 6 : 12);
            }
        }
    }
}

TEST(FilterKeyboard, EntryStepTypesDeletesAndAppliesByKey) {
    std::string text;
    EXPECT_EQ(FilterEntryStep('P', text), EFilterStep::Typed);
    EXPECT_EQ(FilterEntryStep('7', text), EFilterStep::Typed);
    EXPECT_EQ(FilterEntryStep(91, text), EFilterStep::Typed);
    EXPECT_EQ(text, "P7 ");
    EXPECT_EQ(FilterEntryStep(92, text), EFilterStep::Deleted);
    EXPECT_EQ(text, "P7");
    EXPECT_EQ(FilterEntryStep(93, text), EFilterStep::ApplyStartsWith);
    EXPECT_EQ(FilterEntryStep(94, text), EFilterStep::ApplyContains);
    EXPECT_EQ(FilterEntryStep(95, text), EFilterStep::ShowWholeList);
    EXPECT_EQ(FilterEntryStep(96, text), EFilterStep::CloseKeyboard);
    EXPECT_EQ(FilterEntryStep(200, text), EFilterStep::Nothing);
    EXPECT_EQ(text, "P7");
    std::string empty;
    EXPECT_EQ(FilterEntryStep(92, empty), EFilterStep::Deleted);
    EXPECT_EQ(empty, "");
}

// A full text still obeys the grid's delete, filter, whole-list and close keys; only typing stops.
TEST(FilterKeyboard, FullTextRefusesCharactersButKeepsTheCommandKeys) {
    std::string text(24, 'A');
    EXPECT_EQ(FilterEntryStep('B', text), EFilterStep::Nothing);
    EXPECT_EQ(FilterEntryStep(91, text), EFilterStep::Nothing);
    EXPECT_EQ(text.size(), 24u);
    EXPECT_EQ(FilterEntryStep(93, text), EFilterStep::ApplyStartsWith);
    EXPECT_EQ(FilterEntryStep(96, text), EFilterStep::CloseKeyboard);
    EXPECT_EQ(FilterEntryStep(92, text), EFilterStep::Deleted);
    EXPECT_EQ(text.size(), 23u);
    EXPECT_EQ(FilterEntryStep('B', text), EFilterStep::Typed);
    EXPECT_EQ(text.size(), 24u);
}

TEST(FilterKeyboard, MatchesLine) {
    EXPECT_EQ(FilterMatchesLine(0), "NO GAME MATCHES!");
    EXPECT_EQ(FilterMatchesLine(1), "1 GAMES FOUND!");
    EXPECT_EQ(FilterMatchesLine(312), "312 GAMES FOUND!");
}

auto Keys(std::set<int> down) {
    return [down](int code) { return down.count(code) > 0; };
}

TEST(PasswordEntry, KeysDownTogetherCountInCodeOrderAndHeldKeysCountAgain) {
    CPasswordEntry entry;
    entry.Poll(Keys({'B', 'A'}));
    EXPECT_EQ(entry.Typed(), "AB");
    entry.Poll(Keys({'B'}));
    EXPECT_EQ(entry.Typed(), "ABB");
    EXPECT_EQ(entry.Mask(), "***XXX");
    EXPECT_FALSE(entry.Complete());
}

TEST(PasswordEntry, CodesPastTheSixthAreDropped) {
    CPasswordEntry entry(' ');
    entry.Poll(Keys({'1', '2', '3', '4'}));
    EXPECT_EQ(entry.Mask(), "****  ");
    entry.Poll(Keys({'5', '6', '7', '8'}));
    EXPECT_TRUE(entry.Complete());
    EXPECT_EQ(entry.Typed(), "123456");
    entry.Add('9');
    EXPECT_EQ(entry.Typed(), "123456");
    EXPECT_EQ(entry.Mask(), "******");
}

// A code ending in the open character is not complete until all six keys are in: a buffer prefilled
// with "XXXXXX" would have matched "ABCXXX" after three keys.
TEST(PasswordEntry, ACodeEndingInTheOpenCharacterNeedsAllSixKeys) {
    CPasswordEntry entry('X');
    for (char c : std::string("ABC")) entry.Add(static_cast<std::uint8_t>(c));
    EXPECT_FALSE(entry.Complete());
    EXPECT_NE(entry.Typed(), "ABCXXX");
    for (char c : std::string("XXX")) entry.Add(static_cast<std::uint8_t>(c));
    EXPECT_TRUE(entry.Complete());
    EXPECT_EQ(entry.Typed(), "ABCXXX");
}

}  // namespace
