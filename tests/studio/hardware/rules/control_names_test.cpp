/*
 * Checks the two lists of cabinet control names and the lookups over them. The long list has a
 * first entry for no control and separator rows between the players, while the short one holds
 * just the controls, so the same name has a different index in each.
 */
#include "studio/hardware/rules/control_names.h"

#include <gtest/gtest.h>

namespace nivora::studio::hardware {
namespace {

TEST(CabinetControlNames, NinetyTwoEntriesInBlocksOfTwentyTwo) {
    // The size is 1 + 4 * 22 controls + 3 separators = 92. Player p's first button is therefore at
    // 1 + 23 * (p - 1), for example 47 for player 3.
    const auto& names = CabinetControlNames();
    ASSERT_EQ(names.size(), 92u);
    EXPECT_EQ(names[0], "<Nothing>");
    const struct {
        int index;
        const char* name;
    } cases[] = {{1, "PLAYER 1 BUTTON 1"}, {8, "PLAYER 1 BUTTON 8"},    {9, "PLAYER 1 START"},
                 {10, "PLAYER 1 COIN"},    {11, "PLAYER 1 JOYUP"},      {12, "PLAYER 1 JOYUPRIGHT"},
                 {18, "PLAYER 1 JOYUPLEFT"}, {19, "PLAYER 1 CUSTOM1"}, {22, "PLAYER 1 CUSTOM4"},
                 {24, "PLAYER 2 BUTTON 1"}, {47, "PLAYER 3 BUTTON 1"},  {70, "PLAYER 4 BUTTON 1"},
                 {91, "PLAYER 4 CUSTOM4"}};
    for (const auto& c : cases) EXPECT_EQ(names[static_cast<std::size_t>(c.index)], c.name) << c.index;
    for (int separator : {23, 46, 69}) EXPECT_EQ(names[static_cast<std::size_t>(separator)], std::string(36, '-'));
    EXPECT_EQ(PlayerControlNames().size(), 88u);
    EXPECT_EQ(PlayerControlNames()[22], "PLAYER 2 BUTTON 1");
}

TEST(CabinetControlNames, LookupIsExactAndPlayerComesFromTheText) {
    EXPECT_EQ(FindControlIndex("PLAYER 3 BUTTON 1"), 47);
    EXPECT_EQ(FindControlIndex("player 3 button 1"), -1);
    // Three rows share this text, and the lookup returns the first of them.
    EXPECT_EQ(FindControlIndex(std::string(36, '-')), 23);
    EXPECT_EQ(PlayerOfName("PLAYER 4 COIN"), 4);
    EXPECT_EQ(PlayerOfName("<Nothing>"), 0);
}

} // namespace
} // namespace nivora::studio::hardware
