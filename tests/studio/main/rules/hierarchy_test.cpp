// The hierarchy: the root, selection-screen parents, duplicates, removals and the resync, with the
// child-screen lists they keep.
#include <gtest/gtest.h>

#include "studio/main/rules/studio_project.h"
#include "tests/studio/main/rules/fake_prompts.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

using nivora::testing::TempDir;
using testing::FakePrompts;

// Two selection screens and two list screens, since the rules differ between those kinds.
class HierarchyTest : public ::testing::Test {
  protected:
    // Create comes first because the config files are written into the project's folder, and
    // LoadScreens comes last so that it finds them.
    void SetUp() override {
        project.Create("Demo");
        for (const char* f : {"Menu.SELECTOR.CFG", "Sub.SELECTOR.CFG", "MAME.LIST.CFG", "SNES.LIST.CFG"})
            app.Write("Projects/Demo/" + std::string(f), "");
        project.LoadScreens(); // MAME, Menu, SNES, Sub
    }
    // The result is an index into the loaded screens and must be looked up again after they are
    // reloaded.
    int At(const char* name) const { return project.FindScreen(name); }
    std::string List(const char* file) const { return app.Read("Projects/Demo/" + std::string(file)); }
    bool Exists(const char* file) const { return std::filesystem::exists(app / "Projects/Demo" / file); }

    TempDir app;
    FakePrompts prompts;
    // The project is built from `app` and `prompts`, and members are built in the order they are
    // declared, so it has to stay below both.
    StudioProject project{app.path().string(), prompts};
};

TEST_F(HierarchyTest, AnyScreenMayBeTheRootButOnlySelectionScreensTakeChildren) {
    // A parent of -1 means no node is selected, which is accepted only while the tree is empty.
    // Refused calls return -1 too, and valid nodes are 0 or more.
    const int root = project.AddToHierarchy(At("MAME"), -1);
    ASSERT_GE(root, 0);
    EXPECT_FALSE(project.AcceptsDrop(root));
    EXPECT_TRUE(project.AcceptsDrop(-1));
    EXPECT_EQ(project.AddToHierarchy(At("SNES"), root), -1);
    // The tree already has its root, so a screen without a parent is refused with the message
    // checked next.
    EXPECT_EQ(project.AddToHierarchy(At("SNES"), -1), -1);
    EXPECT_EQ(prompts.messages.back(),
              "You must first select a \"Selection\" screen in the Hierarchy tree\n\ror use drag and drop!");
    EXPECT_EQ(project.AddToHierarchy(-1, root), -1);
    EXPECT_EQ(prompts.messages.back(), "No Screen Selected!");
    EXPECT_EQ(project.Tree().ToTreeSav(), std::vector<std::string>{"MAME"});
}

TEST_F(HierarchyTest, ChildrenGoIntoTheParentsListOnceEach) {
    const int root = project.AddToHierarchy(At("Menu"), -1);
    EXPECT_TRUE(project.AcceptsDrop(root));
    const int sub = project.AddToHierarchy(At("Sub"), root);
    project.AddToHierarchy(At("MAME"), root);
    EXPECT_EQ(project.AddToHierarchy(At("MAME"), root), -1); // no second child of that name
    project.AddToHierarchy(At("MAME"), sub);                 // a list screen may sit under two parents
    // Sub is already in the tree, so it may not appear again, not even under itself; MAME as a
    // list screen could be placed twice.
    EXPECT_EQ(project.AddToHierarchy(At("Sub"), sub), -1);
    EXPECT_EQ(prompts.messages.back(), "Selector Screen must appear only once in Tree");
    // Each list holds only the direct children, as config file names in the order they were added.
    EXPECT_EQ(List("Menu.SELECTOR.CFG.CONFLIST"), "Sub.SELECTOR.CFG\r\nMAME.LIST.CFG\r\n");
    EXPECT_EQ(List("Sub.SELECTOR.CFG.CONFLIST"), "MAME.LIST.CFG\r\n");
    // The depth is the number of tabs, and a node's children come before its next sibling: the
    // MAME under Sub is written before the one under Menu, though it was added later.
    EXPECT_EQ(project.Tree().ToTreeSav(), (std::vector<std::string>{"Menu", "\tSub", "\t\tMAME", "\tMAME"}));
}

TEST_F(HierarchyTest, RemovalRulesAndTheirLists) {
    const int root = project.AddToHierarchy(At("Menu"), -1);
    const int sub = project.AddToHierarchy(At("Sub"), root);
    const int mame = project.AddToHierarchy(At("MAME"), sub);
    // A selection screen with children cannot be removed, so the removals below go from the leaf
    // upwards.
    EXPECT_FALSE(project.RemoveFromHierarchy(sub));
    EXPECT_EQ(prompts.messages.back(), "You must first remove all Screens under this Selection Screen!");
    EXPECT_FALSE(project.RemoveFromHierarchy(-1));
    EXPECT_EQ(prompts.messages.back(), "No Screen Selected!");
    EXPECT_TRUE(project.RemoveFromHierarchy(mame));
    // Losing its last child empties Sub's list but keeps the file; the file goes only when Sub
    // itself leaves the tree.
    EXPECT_TRUE(Exists("Sub.SELECTOR.CFG.CONFLIST"));
    EXPECT_EQ(List("Sub.SELECTOR.CFG.CONFLIST"), "");
    EXPECT_TRUE(project.RemoveFromHierarchy(sub));
    EXPECT_FALSE(Exists("Sub.SELECTOR.CFG.CONFLIST"));
    // Removing a child also rewrites the list of its parent.
    EXPECT_EQ(List("Menu.SELECTOR.CFG.CONFLIST"), "");
    EXPECT_EQ(List("tree.sav"), "Menu\r\n"); // saved while nodes remain
}

TEST_F(HierarchyTest, DropOnEmptySpaceMakesTheRootWithoutASave) {
    // A target of -1 is empty space. The first drop makes SNES the root without writing tree.sav;
    // the second finds a root and is refused.
    EXPECT_GE(project.Drop(-1, At("SNES")), 0);
    EXPECT_FALSE(Exists("tree.sav"));
    EXPECT_EQ(project.Drop(-1, At("MAME")), -1);
}

TEST_F(HierarchyTest, ResyncDropsVanishedScreensAndRewritesListsInTreeOrder) {
    const int root = project.AddToHierarchy(At("Menu"), -1);
    const int sub = project.AddToHierarchy(At("Sub"), root);
    project.AddToHierarchy(At("SNES"), root);
    project.AddToHierarchy(At("MAME"), sub);
    // The list is made wrong on purpose, to show that Resync builds it from the tree and does not
    // read it.
    app.Write("Projects/Demo/Menu.SELECTOR.CFG.CONFLIST", "Stale.LIST.CFG\r\nSNES.LIST.CFG\r\n");
    std::filesystem::remove(app / "Projects/Demo/MAME.LIST.CFG");
    // The screens must be loaded again before Resync, which drops the nodes whose screen is no
    // longer among them.
    project.LoadScreens();
    project.Resync();
    EXPECT_EQ(prompts.messages.back(), "Resync Completed!");
    EXPECT_EQ(project.Tree().ToTreeSav(), (std::vector<std::string>{"Menu", "\tSub", "\tSNES"}));
    EXPECT_EQ(List("Menu.SELECTOR.CFG.CONFLIST"), "Sub.SELECTOR.CFG\r\nSNES.LIST.CFG\r\n");
    EXPECT_EQ(List("Sub.SELECTOR.CFG.CONFLIST"), ""); // left without children: emptied, not stale
}

TEST_F(HierarchyTest, SelectingANodeFindsItsScreen) {
    const int root = project.AddToHierarchy(At("Menu"), -1);
    EXPECT_EQ(project.SelectNode(root), At("Menu"));
    // Nodes are tied to screens by their text, so changing it leaves this node without a screen.
    project.Tree().Find(root)->text = "Gone";
    EXPECT_FALSE(project.SelectNode(root));
    EXPECT_EQ(prompts.messages.back(),
              "This item is not found in your config list, Project seems corrupted. Try a Repair/rebuild on the left list");
}

TEST_F(HierarchyTest, AnIconChoiceGoesToTheNodeAndTheScreensFile) {
    const int root = project.AddToHierarchy(At("Menu"), -1);
    // The choice goes to the node in memory and to the ICON key of the screen's own config.
    project.ChooseIcon(root, At("Menu"), 4);
    EXPECT_EQ(project.Tree().Find(root)->icon, 4);
    EXPECT_EQ(List("Menu.SELECTOR.CFG"), "ICON=4\r\n");
    // Without a screen the whole choice is refused, so the node keeps icon 4 although the node
    // itself is valid.
    project.ChooseIcon(root, -1, 2);
    EXPECT_EQ(prompts.messages.back(), "No Screen Selected!");
    EXPECT_EQ(project.Tree().Find(root)->icon, 4);
    project.Save();
    EXPECT_NE(List("tree.data").find("icone=4\r\n"), std::string::npos);
}

TEST_F(HierarchyTest, TheTreeGrowsPastTheOldTableOf1024) {
    const int root = project.AddToHierarchy(At("Menu"), -1);
    for (int i = 0; i < 1030; ++i) {
        // These screens exist only in the loaded list and have no config file; adding them to the
        // tree needs none. The new one is the last, hence size() - 1 as its index.
        project.Screens().push_back(MakeScreen(ScreenKind::GameList, "G" + std::to_string(i)));
        ASSERT_GE(project.AddToHierarchy(static_cast<int>(project.Screens().size()) - 1, root), 0);
    }
    // 1030 children and the root make 1031 nodes.
    EXPECT_EQ(project.Tree().InTreeOrder().size(), 1031u);
}

} // namespace
} // namespace nivora::studio
