// Layout map rows: sub-layout entries, the default rows, applying an entry and filter selection.
#include <gtest/gtest.h>

#include "studio/main/rules/layout_map.h"
#include "studio/main/rules/studio_error.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

using Rows = std::vector<std::string>;

// The game is the trimmed text before the first quote, and the sub-layout is the text inside the
// quotes. Without a quote the sub-layout is empty.
TEST(LayoutMap, RowsSplitAtTheFirstQuote) {
    EXPECT_EQ(MapRowGame(" pacman \"arcade\""), "pacman");
    EXPECT_EQ(MapRowSubLayout(" pacman  \"arcade\" "), "arcade");
    EXPECT_EQ(MapRowSubLayout("noquote"), "");
    // The entry comes in the bracketed form that ListSubLayouts gives; the brackets are taken off
    // before the name goes between the quotes.
    EXPECT_EQ(ApplySubLayout("pacman \"pacman\"", "[_Default_]"), "pacman \"_Default_\"");
    EXPECT_EQ(ApplySubLayout("pacman \"pacman\"", "[arcade]"), "pacman \"arcade\"");
}

TEST(LayoutMap, SubLayoutsDefaultRowsAndTheirFolders) {
    nivora::testing::TempDir dir;
    dir.MakeFolder("layout/vertical");
    dir.MakeFolder("layout/Arcade");
    dir.Write("layout/layout.cfg", "");
    dir.MakeFolder("flat");
    dir.Write("roms/pacman.zip", "");
    dir.Write("roms/galaga.zip", "");
    dir.Write("roms/dkong.7z", "");
    dir.Write("roms/sub/deep.zip", "");
    // The default entry comes first, then the sub-folders by name without regard to case. A folder
    // without sub-folders gives no entries, not even the default, and a missing folder throws.
    EXPECT_EQ(ListSubLayouts((dir / "layout").string()), (Rows{"[_Default_]", "[Arcade]", "[vertical]"}));
    EXPECT_EQ(ListSubLayouts((dir / "flat").string()), Rows{});
    EXPECT_THROW(ListSubLayouts((dir / "none").string()), StudioError);
    // Only files directly in the folder with that extension count, and each game is first mapped
    // to its own name.
    EXPECT_EQ(DefaultMapRows((dir / "roms").string(), "zip"), (Rows{"galaga \"galaga\"", "pacman \"pacman\""}));
}

TEST(LayoutMap, FiltersSelectBySubstringAndAddUp) {
    const Rows rows = {"galaga \"galaga\"", "pacland \"pacland\"", "pacman \"pacman\"", "xevious \"pacstyle\"", "PACMANIA \"x\""};
    std::vector<bool> selected;
    // The whole row is searched, so "xevious" is selected through its sub-layout "pacstyle". Case
    // counts, which leaves PACMANIA out.
    SelectByFilter(rows, {"pac"}, selected);
    EXPECT_EQ(selected, (std::vector<bool>{false, true, true, true, false}));
    // Earlier selections stay and galaga joins them. The empty filter line selects nothing; as a
    // substring it would match every row, PACMANIA too.
    SelectByFilter(rows, {"", "galaga"}, selected);
    EXPECT_EQ(selected, (std::vector<bool>{true, true, true, true, false}));
}

} // namespace
} // namespace nivora::studio
