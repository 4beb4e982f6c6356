#include "frontend/display/layout_protection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/display/layout_text.h"

namespace {

using namespace nivora::layout;

bool KnownForTest(std::string_view key) { return key == "SNAP_TOP" || key == "LIST_LEFT" || key == "INFO_SPEED"; }

// Undoes the protected lines of TEXT (after its header).
std::vector<std::string> UndoAll(const std::string& text, ProtectionManner manner) {
    const auto lines = SplitLayoutLines(text);
    return UnprotectLayoutLines(std::span(lines).subspan(1), manner, &KnownForTest).lines;
}

TEST(LayoutProtection, AmountsOfBothManners) {
    const LayoutProtection c{250, 4};
    EXPECT_EQ(ProtectionAmount(ProtectionManner::First, c, 1), 251);
    EXPECT_EQ(ProtectionAmount(ProtectionManner::First, c, 6), 0);  // modulo 256
    EXPECT_EQ(ProtectionAmount(ProtectionManner::First, c, 256 + 6), 0);
    EXPECT_EQ(ProtectionAmount(ProtectionManner::Second, c, 1), 251);
    EXPECT_EQ(ProtectionAmount(ProtectionManner::Second, c, 4), 250);
    EXPECT_EQ(ProtectionAmount(ProtectionManner::Second, c, 7), 253);
    EXPECT_EQ(UnprotectLine(ProtectLine("A\xff=", 3), 3), "A\xff=");
}

TEST(LayoutProtection, CommentLinesUseTheCounterWithoutAdvancingIt) {
    const std::vector<std::string> lines = {"SNAP_TOP=1", "// note", "LIST_LEFT=2"};
    const std::string text = ProtectLayoutText("TAL=02", lines, ProtectionManner::First, {40, 1});
    const auto stored = SplitLayoutLines(text);
    EXPECT_EQ(stored[2], ProtectLine("// note", 42));
    EXPECT_EQ(stored[3], ProtectLine("LIST_LEFT=2", 42));
    EXPECT_EQ(UndoAll(text, ProtectionManner::First), lines);
}

TEST(LayoutProtection, FindsTheConstantsFromKnownKeys) {
    std::vector<std::string> lines;
    for (int i = 0; i < 90; ++i) lines.push_back(i % 3 == 0 ? "SNAP_TOP=" + std::to_string(i) : (i % 3 == 1 ? "unknown=1" : ""));
    lines.insert(lines.begin() + 5, "// comment in the middle");
    struct Case {
        ProtectionManner manner;
        LayoutProtection constants;
    };
    // Constants under which no character turns into a line end (see the writer's note).
    for (const Case c : {Case{ProtectionManner::First, {0, 1}}, Case{ProtectionManner::First, {240, 1}},
                         Case{ProtectionManner::Second, {0, 1}}, Case{ProtectionManner::Second, {13, 2}},
                         Case{ProtectionManner::Second, {255, 17}}, Case{ProtectionManner::Second, {60, 64}},
                         Case{ProtectionManner::Second, {60, 65}}, Case{ProtectionManner::Second, {3, 80}},
                         Case{ProtectionManner::Second, {7, 1000}}}) {
        SCOPED_TRACE(testing::Message() << int{c.constants.offset} << "/" << c.constants.modulus);
        EXPECT_EQ(UndoAll(ProtectLayoutText("TAL=01", lines, c.manner, c.constants), c.manner), lines);
    }
}

TEST(LayoutProtection, WithoutAnyKnownKeyTheDefaultsAreUsed) {
    const std::vector<std::string> lines = {"nothing known", "at all=1"};
    const auto stored = SplitLayoutLines(ProtectLayoutText("tal=01", lines, ProtectionManner::Second));
    const auto result = UnprotectLayoutLines(std::span(stored).subspan(1), ProtectionManner::Second, &KnownForTest);
    EXPECT_FALSE(result.found);
    EXPECT_EQ(result.constants, kDefaultLayoutProtection);
    EXPECT_EQ(result.lines, lines);
}

TEST(LayoutProtection, ReportsTheConstantsItFound) {
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i) lines.push_back("INFO_SPEED=" + std::to_string(i));
    const auto stored = SplitLayoutLines(ProtectLayoutText("tal=01", lines, ProtectionManner::Second, {20, 100}));
    const auto result = UnprotectLayoutLines(std::span(stored).subspan(1), ProtectionManner::Second, &KnownForTest);
    EXPECT_TRUE(result.found);
    EXPECT_EQ(result.constants, (LayoutProtection{20, 100}));
    EXPECT_EQ(result.lines, lines);
}

TEST(LayoutProtection, KnownAmountsNeedAnEqualsSign) {
    EXPECT_TRUE(KnownAmounts(ProtectLine("SNAP_TOP=1", 9), &KnownForTest).test(9));
    EXPECT_EQ(KnownAmounts(ProtectLine("SNAP_TOP=1", 9), &KnownForTest).count(), 1u);
    EXPECT_TRUE(KnownAmounts(ProtectLine("SNAP_TOP", 9), &KnownForTest).none());
    EXPECT_TRUE(KnownAmounts(std::string(5000, 'x'), &KnownForTest).none());
}

}  // namespace
