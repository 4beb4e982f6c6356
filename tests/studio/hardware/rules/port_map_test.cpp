/*
 * Checks the text form of a board's port map, 32 lines of "board/output:control,level;pulse".
 * Formatting and reading are tested against each other and against literal lines, including
 * damaged ones. The pulse belongs to the whole map but is written on each line, so on reading the
 * last usable one counts. A separate parser splits a single line into text fields.
 */
#include "studio/hardware/rules/port_map.h"

#include <gtest/gtest.h>

namespace nivora::studio::hardware {
namespace {

TEST(PortMapFile, FreshMapIsThirtyTwoNothingLines) {
    // A default map already has a control name, level 48 and pulse 2 for each output, so a new
    // file is complete.
    const auto lines = FormatPortMap(3, PortMap{});
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines.front(), "3/1:<Nothing>,48;2");
    EXPECT_EQ(lines.back(), "3/32:<Nothing>,48;2");
    EXPECT_EQ(PortMapFileName(12), "LedWiz12.conf");
    // A folder written with backslashes is joined with a backslash too.
    EXPECT_EQ(PortMapPath("C:\\Leds", 1), "C:\\Leds\\LedWiz1.conf");
}

TEST(PortMapFile, WiringLevelsAndPulseRoundTrip) {
    PortMap map;
    map.pulse = 5;
    // One control may drive several outputs, each with its own level, and level 0 has to survive
    // the trip like any other.
    map.rows[0] = {"PLAYER 1 START", 48};
    map.rows[1] = {"PLAYER 1 START", 20};
    map.rows[2] = {"PLAYER 1 START", 0};
    const auto lines = FormatPortMap(1, map);
    EXPECT_EQ(lines[0], "1/1:PLAYER 1 START,48;5");
    EXPECT_EQ(lines[1], "1/2:PLAYER 1 START,20;5");
    EXPECT_EQ(lines[2], "1/3:PLAYER 1 START,0;5");
    PortMap back;
    ApplyPortMapLines(lines, back);
    EXPECT_EQ(back, map);
}

// The pulse is taken before the level: "ab;4" still sets pulse 4 though its row stays as it was,
// whereas a pulse of "x" leaves both alone. The reader is given no board number, so the 9 in
// "9/40" makes no difference.
TEST(PortMapFile, ReadingRulesByPosition) {
    const struct {
        const char* line;
        int output_row; // -1: no row changes
        const char* control;
        int level;
        int pulse;
        bool bad;
    } cases[] = {
        {"1/4:PLAYER 2 COIN,30;7", 3, "PLAYER 2 COIN", 30, 7, false},
        {"9/40:PLAYER 1 COIN,30;6", -1, "", 0, 6, false},     // output 40: only the pulse
        {"1/01:PLAYER 1 COIN,30;6", -1, "", 0, 6, false},     // "01" is not "1"
        {"1/5:PLAYER 5 BUTTON 1,12;3", 4, "PLAYER 5 BUTTON 1", 12, 3, false}, // unknown control kept
        {"1/6:PLAYER 1 COIN,30;003junk", 5, "PLAYER 1 COIN", 30, 3, false}, // at most three characters
        {"1/7:PLAYER 1 COIN,30;x", -1, "", 0, 2, true},      // pulse no number
        {"1/8:PLAYER 1 COIN,ab;4", -1, "", 0, 4, true},      // level no number: pulse set, row kept
        {"garbage", -1, "", 0, 2, true},
    };
    for (const auto& c : cases) {
        PortMap map;
        std::vector<int> bad;
        ApplyPortMapLines({c.line}, map, &bad);
        EXPECT_EQ(map.pulse, c.pulse) << c.line;
        EXPECT_EQ(!bad.empty(), c.bad) << c.line;
        // All 32 rows are compared, so a line that spills into a neighbouring output is caught.
        for (int r = 0; r < 32; ++r) {
            if (r == c.output_row) {
                EXPECT_EQ(map.rows[static_cast<std::size_t>(r)].control, c.control) << c.line;
                EXPECT_EQ(map.rows[static_cast<std::size_t>(r)].level, c.level) << c.line;
            } else {
                EXPECT_EQ(map.rows[static_cast<std::size_t>(r)], PortWiring{}) << c.line << " row " << r;
            }
        }
    }
}

TEST(PortMapFile, SavingAnUnknownControlKeepsItsName) {
    PortMap map;
    ApplyPortMapLines({"1/4:PLAYER 5 START,48;2"}, map);
    EXPECT_EQ(FormatPortMap(1, map)[3], "1/4:PLAYER 5 START,48;2");
}

TEST(PortMapFile, LastLinesPulseWinsAndBadLinesAreNumbered) {
    PortMap map;
    std::vector<int> bad;
    ApplyPortMapLines({"1/1:<Nothing>,48;3", "oops", "1/2:<Nothing>,48;6"}, map, &bad);
    EXPECT_EQ(map.pulse, 6);
    EXPECT_EQ(bad, std::vector<int>{2});
}

TEST(PortMapFile, WiredOutputFields) {
    const auto wired = ParseWiredOutput("2/17:PLAYER 1 START,20;2");
    ASSERT_TRUE(wired);
    EXPECT_EQ(wired->board, "2");
    EXPECT_EQ(wired->output, "17");
    EXPECT_EQ(wired->control, "PLAYER 1 START");
    EXPECT_EQ(wired->level, "20");
    EXPECT_FALSE(ParseWiredOutput("no fields here"));
    // The separators are all present but in the wrong order, which must be refused like a line
    // without them.
    EXPECT_FALSE(ParseWiredOutput("1,2;3/4:5"));
}

} // namespace
} // namespace nivora::studio::hardware
