// Projects on temporary program folders: create, save and reopen, the corruption messages, the
// display names, new-screen and delete-screen rules.
#include <gtest/gtest.h>

#include "studio/main/rules/studio_error.h"
#include "studio/main/rules/studio_project.h"
#include "tests/studio/main/rules/fake_prompts.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

using nivora::testing::TempDir;
using testing::FakePrompts;

// Runs StudioProject against a temporary program folder that each test gets afresh from the
// fixture. The tests put files straight into Projects/<name>, take them in with LoadScreens or
// Open, change the screen list or the hierarchy in memory, then save and compare the files byte
// for byte. Problems show up in two ways: as texts collected by the fake prompts when work goes
// on, or as a StudioError when the call stops.
class ProjectTest : public ::testing::Test {
  protected:
    std::string Project(const std::string& file = "") const {
        return (app.path() / "Projects" / "Demo" / file).string();
    }
    TempDir app;
    FakePrompts prompts;
    // Declared after app and prompts because members are built in declaration order: the path is
    // read from app and prompts is handed over here, so both must exist first.
    StudioProject project{app.path().string(), prompts};
};

TEST_F(ProjectTest, CreateMakesTheFolderAndItsFiles) {
    app.Write("metadata/clonelist.txt", "clone\r\n");
    // An accepted name gives an empty result that tests as false; a refused one gives the message
    // to show.
    ASSERT_FALSE(project.RefuseNewProjectName("Demo"));
    project.Create("Demo");
    EXPECT_TRUE(project.ProjectLoaded());
    EXPECT_TRUE(std::filesystem::is_directory(app / "Projects/Demo/images"));
    // Only the start of the header line is compared, so further columns do not matter here.
    EXPECT_TRUE(app.Read("Projects/Demo/FullList.Txt").starts_with("Name:     Description:\r\n"));
    EXPECT_EQ(app.Read("Projects/Demo/clonelist.Txt"), "clone\r\n");
    // "demo" collides with "Demo": names are compared without regard to letter case, even where
    // the file system would allow both folders.
    EXPECT_EQ(project.RefuseNewProjectName("demo"),
              "A Project with the same name already exists, please choose another name.");
    EXPECT_TRUE(project.RefuseNewProjectName("..\\..\\etc"));
    // Create checks the name itself and throws, so it does not depend on the caller having asked
    // RefuseNewProjectName first.
    EXPECT_THROW(project.Create("../x"), StudioError);
}

TEST_F(ProjectTest, SaveAndReopenKeepListTreeAndIcons) {
    project.Create("Demo");
    // Empty files are enough, since name and kind come from the file name: "Menu.SELECTOR.CFG" is
    // the screen "Menu" of the selector kind.
    for (const char* f : {"Menu.SELECTOR.CFG", "MAME.LIST.CFG", "Music.JUKE.CFG"}) app.Write("Projects/Demo/" + std::string(f), "");
    project.LoadScreens();
    ASSERT_EQ(project.Screens().size(), 3u); // MAME, Menu, Music
    // AddToHierarchy takes an index into the screen list and a parent node, -1 for the root, and
    // returns the new node's id, which serves as parent for the next two calls.
    const int root = project.AddToHierarchy(project.FindScreen("Menu"), -1);
    project.AddToHierarchy(project.FindScreen("MAME"), root);
    const int music = project.AddToHierarchy(project.FindScreen("Music"), root);
    // The icon of a tree node and the icon of the same screen in the list are kept apart, so each
    // gets its own number and must come back from its own file.
    project.Tree().Find(music)->icon = 4;
    project.Screens()[0].Icone = 3; // MAME shows another icon in the list
    project.Save();

    // Depth in tree.sav is the number of leading tabs: Menu at 0, its two children at 1.
    EXPECT_EQ(app.Read("Projects/Demo/tree.sav"), "Menu\r\n\tMAME\r\n\tMusic\r\n");
    EXPECT_EQ(app.Read("Projects/Demo/listScreens.sav"), "MAME\r\nMenu\r\nMusic\r\n");
    // The first record is exactly 60 characters with its line ends: 11 + 22 + 8 + 10 + 9. A longer
    // name or number in it means changing the 60 too.
    EXPECT_EQ(app.Read("Projects/Demo/List.data").substr(0, 60),
              "name=MAME\r\nconfig=MAME.LIST.CFG\r\ntype=0\r\nactif=-1\r\nicone=3\r\n");
    EXPECT_EQ(app.Read("Projects/Demo/configdisplaynames.txt"),
              "MAME.LIST \"MAME\"\r\nMenu.SELECTOR \"Menu\"\r\nMusic.JUKE \"Music\"\r\n");

    FakePrompts again_prompts;
    // A second object on the same folder proves that the state comes from the files and not from
    // memory left by the first.
    StudioProject again(app.path().string(), again_prompts);
    again.Open("Demo");
    EXPECT_TRUE(again_prompts.messages.empty());
    ASSERT_EQ(again.Screens().size(), 3u);
    EXPECT_EQ(again.Screens()[0].Icone, 3);
    EXPECT_EQ(again.Tree().ToTreeSav(), (std::vector<std::string>{"Menu", "\tMAME", "\tMusic"}));
    // Each entry's first part is the node id that Find takes; the order is Menu, MAME, Music, so
    // index 2 is Music.
    const auto order = again.Tree().InTreeOrder();
    EXPECT_EQ(again.Tree().Find(order[2].first)->icon, 4);
    // ASSERT rather than EXPECT, because the next line dereferences the record.
    ASSERT_TRUE(again.Tree().Find(order[0].first)->record);
    EXPECT_EQ(again.Tree().Find(order[0].first)->record->ScreenType, 1);
}

TEST_F(ProjectTest, ListDataRecordsBelongToTheirScreenByFileNotByPosition) {
    project.Create("Demo");
    app.Write("Projects/Demo/B.LIST.CFG", "");
    // The first record names a file that is not in the folder. Matched by position, B would
    // wrongly become "Other" with icon 4; matched by its config line, it gets the second record.
    app.Write("Projects/Demo/List.data",
              "name=Other\r\nconfig=Z.LIST.CFG\r\ntype=0\r\nactif=-1\r\nicone=4\r\n"
              "name=Bee\r\nconfig=B.LIST.CFG\r\ntype=0\r\nactif=-1\r\nicone=3\r\n");
    project.Open("Demo");
    ASSERT_EQ(project.Screens().size(), 1u);
    EXPECT_EQ(project.Screens()[0].Name, "Bee");
    EXPECT_EQ(project.Screens()[0].Icone, 3);
}

TEST_F(ProjectTest, CorruptionMessages) {
    project.Create("Demo");
    app.Write("Projects/Demo/A.LIST.CFG", "");
    app.Write("Projects/Demo/tree.sav", "A\r\n");
    app.Write("Projects/Demo/listScreens.sav", "A\r\n");
    project.Open("Demo");
    // The whole vector is compared, so exactly these two messages must come, in this order, and
    // Open still finishes.
    EXPECT_EQ(prompts.messages, (std::vector<std::string>{
                                    "Error: The project seems corrupted. I suggest you start a new project.",
                                    "Error: The project seems corrupted. Rebuild your tree."}));
    // The tree of "tree.sav" stays (its nodes show their screens' icons), so a save keeps it.
    EXPECT_EQ(project.Tree().ToTreeSav(), std::vector<std::string>{"A"});
    EXPECT_EQ(project.Screens().size(), 1u);
    project.Save();
    EXPECT_EQ(app.Read("Projects/Demo/tree.sav"), "A\r\n");
}

TEST_F(ProjectTest, OpenStopsOnABadTreeOrNumber) {
    project.Create("Demo");
    app.Write("Projects/Demo/List.data", "");
    // B has two tabs under a parent with none, so it skips a level and has no node to hang from.
    app.Write("Projects/Demo/tree.sav", "A\r\n\t\tB\r\n");
    app.Write("Projects/Demo/listScreens.sav", "");
    EXPECT_THROW(project.Open("Demo"), StudioError);
    app.Write("Projects/Demo/tree.sav", "A\r\n");
    // The tree is well formed now, so this throw comes from "type=x", which is not a number.
    app.Write("Projects/Demo/tree.data", "name=A\r\nconfig=A\r\ntype=x\r\nactif=0\r\nicone=0\r\n");
    EXPECT_THROW(project.Open("Demo"), StudioError);
    std::filesystem::remove(app / "Projects/Demo/listScreens.sav");
    EXPECT_THROW(project.Open("Demo"), StudioError);
}

TEST_F(ProjectTest, AnOpenThatStopsKeepsTheOpenProjectAndItsFiles) {
    project.Create("Good");
    app.Write("Projects/Good/A.SELECTOR.CFG", "");
    project.LoadScreens();
    project.AddToHierarchy(0, -1);
    project.Save();
    app.Write("Projects/Bad/X.LIST.CFG", "");
    app.Write("Projects/Bad/List.data", "");
    app.Write("Projects/Bad/tree.sav", "X\r\n\tY\r\n"); // and no listScreens.sav
    EXPECT_THROW(project.Open("Bad"), StudioError);
    EXPECT_EQ(project.ProjectName(), "Good");
    // Had the failed Open already switched to Bad, this save would write Good's tree into Bad's
    // folder. Both files are checked to rule that out.
    project.SaveIfLoaded();
    EXPECT_EQ(app.Read("Projects/Bad/tree.sav"), "X\r\n\tY\r\n");
    EXPECT_EQ(app.Read("Projects/Good/tree.sav"), "A\r\n");
}

TEST_F(ProjectTest, OpenWithoutTreeSavLeavesTheHierarchyEmptyQuietly) {
    project.Create("Demo");
    app.Write("Projects/Demo/List.data", "");
    app.Write("Projects/Demo/A.LIST.CFG", "");
    project.Open("Demo");
    // A missing tree.sav is no sign of corruption: the user is told nothing and simply gets an
    // empty tree.
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(project.Tree().empty());
}

TEST_F(ProjectTest, DisplayNamesAreAddedOnceAndExistingLinesStay) {
    project.Create("Demo");
    app.Write("Projects/Demo/configdisplaynames.txt", "mame.list \"Arcade Games\"\r\nCalc.LIST \"Calculator\"\r\n");
    // MAME matches the existing "mame.list" line in another letter case, and "$run$_Calc" matches
    // "Calc.LIST" once its prefix is dropped, so only New needs a line.
    for (const char* f : {"MAME.LIST.CFG", "$run$_Calc.LIST.CFG", "New.LIST.CFG"}) app.Write("Projects/Demo/" + std::string(f), "");
    project.LoadScreens();
    project.Save();
    // The second save would repeat the New line if names were added without looking at the file
    // first.
    project.Save();
    EXPECT_EQ(app.Read("Projects/Demo/configdisplaynames.txt"),
              "mame.list \"Arcade Games\"\r\nCalc.LIST \"Calculator\"\r\nNew.LIST \"New\"\r\n");
}

TEST_F(ProjectTest, NewScreenNameRules) {
    project.Create("Demo");
    app.Write("Projects/Demo/Games.LIST.CFG", "");
    EXPECT_EQ(project.RefuseNewScreenName("   "), "You must enter a screen name.");
    // The name is trimmed and compared without letter case. The screens were not reloaded after
    // the file was written, so the clash is found in the folder.
    EXPECT_EQ(project.RefuseNewScreenName(" games "), "A screen with this name already exists!.");
    EXPECT_TRUE(project.RefuseNewScreenName("..\\up"));
    EXPECT_FALSE(project.RefuseNewScreenName("Other"));
}

TEST_F(ProjectTest, NewScreenStarterFileOfASelectionScreen) {
    project.Create("Demo");
    const TScreenObject menu = MakeScreen(ScreenKind::Selector, "Menu");
    project.WriteStarterScreenFile(menu);
    const std::string text = app.Read("Projects/Demo/Menu.SELECTOR.CFG");
    EXPECT_NE(text.find("IsSelectionScreen=YES\r\n"), std::string::npos);
    // The game list path is the project folder, a backslash and the screen's own file name with
    // ".CONFLIST" added.
    EXPECT_NE(text.find("GAMELIST=" + project.ProjectDir() + "\\Menu.SELECTOR.CFG.CONFLIST\r\n"), std::string::npos);
    EXPECT_NE(text.find("ROMEXTENSION=CFG\r\n"), std::string::npos);
}

TEST_F(ProjectTest, DeleteScreenRules) {
    project.Create("Demo");
    app.Write("Projects/Demo/A.LIST.CFG", "");
    app.Write("Projects/Demo/B.LIST.CFG", "");
    app.Write("Projects/Demo/B.LIST.CFG.GAMELIST", "x\r\n");
    project.LoadScreens();
    project.AddToHierarchy(0, -1); // A is the root
    EXPECT_FALSE(project.DeleteScreen(0));
    EXPECT_EQ(prompts.messages.back(), "This screen is used in the hierarchy, Remove it from the hierarchy before delete it.");
    // One "no" for the next question: the first DeleteScreen(1) stops there and leaves the file,
    // the second one goes through.
    prompts.answers = {false};
    EXPECT_FALSE(project.DeleteScreen(1));
    EXPECT_EQ(prompts.questions.back(), "Do you confirm deletion of screen : B  ?");
    EXPECT_TRUE(std::filesystem::exists(app / "Projects/Demo/B.LIST.CFG"));
    EXPECT_TRUE(project.DeleteScreen(1));
    EXPECT_FALSE(std::filesystem::exists(app / "Projects/Demo/B.LIST.CFG"));
    // Only the screen's own .CFG file is deleted; the game list beside it stays on disk.
    EXPECT_TRUE(std::filesystem::exists(app / "Projects/Demo/B.LIST.CFG.GAMELIST"));
    EXPECT_EQ(project.Screens().size(), 1u);
    // DeleteScreen rewrites listScreens.sav by itself, as no Save is called here.
    EXPECT_EQ(app.Read("Projects/Demo/listScreens.sav"), "A\r\n");
    // A record whose file is already gone goes without a question.
    project.AddScreen(MakeScreen(ScreenKind::GameList, "Ghost"));
    // Ghost sits at index 1, after A. The count is taken before the call so that a new question
    // would show.
    const auto asked = prompts.questions.size();
    EXPECT_TRUE(project.DeleteScreen(1));
    EXPECT_EQ(prompts.questions.size(), asked);
    EXPECT_FALSE(project.DeleteScreen(-1));
    EXPECT_EQ(prompts.messages.back(), "No Screen Selected!");
}

} // namespace
} // namespace nivora::studio
