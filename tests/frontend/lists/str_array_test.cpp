#include "frontend/lists/str_array.h"

#include <gtest/gtest.h>

#include "frontend/lists/game_list.h"

namespace {

TEST(StrArray, GrowsByDoublingFromOne) {
    CStrArray list;
    std::vector<int> capacities;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(list.Add("game" + std::to_string(i)));
        capacities.push_back(list.GetCapacity());
    }
    EXPECT_EQ(capacities, (std::vector<int>{1, 2, 4, 4, 8}));
    list.RemoveAll();
    EXPECT_EQ(list.GetCapacity(), 0);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(StrArray, IndexesOutsideTheArrayAreCaught) {
    CStrArray list;
    list.InsertAt(0, "pacman");
    list.InsertAt(1, "galaga");  // at count: appends
    list.InsertAt(0, "1942");
    EXPECT_EQ(list, (std::vector<std::string>{"1942", "pacman", "galaga"}));
    EXPECT_THROW(list.GetAt(3), CArrayBoundsError);
    EXPECT_THROW(list.GetAt(-1), CArrayBoundsError);
    EXPECT_THROW(list.InsertAt(4, "x"), CArrayBoundsError);
    EXPECT_THROW((void)list[3], CArrayBoundsError);
    EXPECT_FALSE(list.RemoveAt(3));
    EXPECT_EQ(list.GetCount(), 3);
}

TEST(StrArray, FindIsExactAndRemoveTakesTheFirst) {
    CStrArray list{"pacman", "galaga", "pacman"};
    EXPECT_EQ(list.Find("Pacman"), -1);
    EXPECT_EQ(list.Find("pacman"), 0);
    EXPECT_TRUE(list.Remove("pacman"));
    EXPECT_EQ(list, (std::vector<std::string>{"galaga", "pacman"}));
    EXPECT_FALSE(list.Remove("mspacman"));
}

TEST(GameList, PlaceholderRowsAreNotGames) {
    CGameList list;
    list.SetPlaceholder({"NO ROMS FOUND!", "Extension:.ZIP"});
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetRowCount(), 2);
    EXPECT_EQ(list.TryGetAt(0), nullptr);
    EXPECT_THROW(list.GetAt(0), CArrayBoundsError);
    list.Add("pacman", "zip");
    EXPECT_FALSE(list.HasPlaceholder());
    EXPECT_EQ(list.GetRowCount(), 1);
}

TEST(GameList, ColumnsReadTheRecords) {
    g_GameList.Clear();
    g_GameList.Add({"pacman", "zip", "Pac-Man", "C:\\Cab\\Arcade.cfg"});
    ASSERT_EQ(g_aGameNames.size(), 1u);
    EXPECT_EQ(g_aGameExts[0], "zip");
    EXPECT_EQ(g_aEnhancedConfigs[0], "C:\\Cab\\Arcade.cfg");
    EXPECT_THROW((void)g_aEnhancedTitles[1], CArrayBoundsError);
    g_aGameNames.clear();
    EXPECT_TRUE(g_GameList.IsEmpty());
}

}  // namespace
