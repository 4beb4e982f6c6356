// Activation, test runs, purges, imports, launchers and game-list removal on temporary cabinets.
#include <gtest/gtest.h>

#include "studio/main/rules/activation.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/layout_import.h"
#include "studio/main/rules/studio_error.h"
#include "tests/studio/main/rules/fake_prompts.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

using nivora::testing::TempDir;
using testing::FakePrompts;

// Runs the project rules against a small cabinet built on disk, checking files, returned values
// and the messages shown to the user. SetUp builds a project named Demo with two screens, where
// index 0 is MAIN and index 1 is MAME, placed under MAIN in the hierarchy. Tests then call one
// rule at a time and read the results back from the folder. Prompts are faked: messages collects
// what was shown, and answers queues replies for questions, so a test that expects a refusal must
// queue it before the call.
class ActivationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Activation throws when this folder is missing, so it is created for every test.
        app.MakeFolder("plugnplay");
        project.Create("Demo");
        app.Write("Projects/Demo/MAIN.SELECTOR.CFG", "IsSelectionScreen=YES\r\n");
        app.Write("Projects/Demo/MAME.LIST.CFG", "UseGameList=YES\r\nUseEnhanceList=YES\r\n");
        project.LoadScreens(); // MAIN, MAME
        // A parent of -1 makes a top-level entry; the returned node then becomes the parent of
        // screen 1.
        const int root = project.AddToHierarchy(0, -1);
        project.AddToHierarchy(1, root);
    }
    TempDir app;
    FakePrompts prompts;
    // Members are built in declaration order, so the folder and the prompts must stay above the
    // project that uses them.
    StudioProject project{app.path().string(), prompts};
};

TEST_F(ActivationTest, WritesTheStartFileAndDisablesModules) {
    app.Write("plugnplay/a.pnp", "");
    app.Write("plugnplay/B.PNP", "");
    // The mixed-case extension is the odd one out: .pnp and .PNP are renamed to .pnx, while .Pnp
    // is left as it is.
    app.Write("plugnplay/c.Pnp", "");
    ASSERT_TRUE(Activate(project));
    EXPECT_EQ(app.Read("config.nivora"), "ConfigName=" + app.path().string() + "\\Projects\\Demo\\MAIN.SELECTOR.CFG\r\n");
    EXPECT_TRUE(std::filesystem::exists(app / "plugnplay/a.pnx"));
    EXPECT_TRUE(std::filesystem::exists(app / "plugnplay/B.pnx"));
    EXPECT_TRUE(std::filesystem::exists(app / "plugnplay/c.Pnp"));
    EXPECT_EQ(prompts.messages.back(), "Project Activated\r\nFollowing Pnp Module have been disabled:\r\na.pnp\r\nB.PNP\r\n");
    EXPECT_EQ(app.Read("Projects/Demo/tree.sav"), "MAIN\r\n\tMAME\r\n");
    // Both modules are already .pnx by now, so the second message carries no module list.
    ASSERT_TRUE(Activate(project));
    EXPECT_EQ(prompts.messages.back(), "Project Activated");
}

TEST_F(ActivationTest, AModuleWhoseDisabledTwinExistsIsReportedNotOverwritten) {
    app.Write("plugnplay/a.pnp", "new");
    // Different contents in the two files show whether the rename replaced the older one.
    app.Write("plugnplay/a.pnx", "old");
    ASSERT_TRUE(Activate(project));
    EXPECT_EQ(app.Read("plugnplay/a.pnx"), "old");
    EXPECT_EQ(app.Read("plugnplay/a.pnp"), "new");
    EXPECT_NE(prompts.messages.back().find("a.pnp"), std::string::npos);
}

TEST_F(ActivationTest, RefusedOrFailedActivationWritesNoStartFile) {
    std::filesystem::remove_all(app / "plugnplay");
    EXPECT_THROW(Activate(project), StudioError);
    EXPECT_FALSE(std::filesystem::exists(app / "config.nivora"));
    // The folder is still missing here, yet the call returns false instead of throwing, so the
    // empty hierarchy is checked first.
    project.Tree().Clear();
    EXPECT_FALSE(Activate(project));
    EXPECT_EQ(prompts.messages.back(), "Nothing in the hierarchy, can not activate!");
}

TEST_F(ActivationTest, TestScreenIsOneArgumentWithTheScreensPath) {
    // An empty file is enough to mark the screen as protected; its presence alone triggers the
    // notice.
    app.Write("Projects/Demo/MAME.LIST.CFG.access", "");
    const auto request = TestScreenRequest(project, 1);
    const std::string path = app.path().string() + "\\Projects\\Demo\\MAME.LIST.CFG";
    // Switch and path form a single argument, so a space in the path cannot split it.
    EXPECT_EQ(request.args, (std::vector<std::string>{"nivora.exe", "-testscreen:" + path}));
    EXPECT_FALSE(request.hidden);
    EXPECT_EQ(prompts.messages.back(),
              "This screen is normally protected by parental control , In test mode it is temporary disabled to run the screen.");
    EXPECT_EQ(FrontEndRequest(project).args, std::vector<std::string>{"nivora.exe"});
}

TEST_F(ActivationTest, PurgeDeletesTheCaches) {
    Purge(project, 1);
    EXPECT_EQ(prompts.messages.back(), "No Auto-generated gamelist found. No Purge needed.");
    app.Write("Projects/Demo/MAME.LIST.CFG.dynagamelst", "");
    Purge(project, 1);
    EXPECT_EQ(prompts.messages.back(), "Auto-generated gamelist have been purged.");
    EXPECT_FALSE(std::filesystem::exists(app / "Projects/Demo/MAME.LIST.CFG.dynagamelst"));
}

TEST_F(ActivationTest, ImportNamesTheFileFromItsKindAndAsksBeforeReplacing) {
    // The content picks the file kind and the last argument adds the PNP prefix: YES gives
    // SELECTOR, YES with true gives PNPSELECTOR, and NO gives LIST further down.
    const std::string source = app.Write("in/Arcade.cfg", "IsSelectionScreen=YES\r\n").string();
    EXPECT_EQ(ImportConfigFile(project, source, false), "Arcade.SELECTOR.CFG");
    EXPECT_EQ(ImportConfigFile(project, source, true), "Arcade.PNPSELECTOR.CFG");
    const int i = AddImportedScreen(project, "Arcade.PNPSELECTOR.CFG", true);
    EXPECT_EQ(project.Screens()[static_cast<std::size_t>(i)], (TScreenObject{"Arcade", 1, 1, "Arcade.PNPSELECTOR.CFG", 2}));
    EXPECT_EQ(AddImportedScreen(project, "Arcade.PNPSELECTOR.CFG", true), i); // no second entry
    const std::string other = app.Write("in2/Arcade.cfg", "IsSelectionScreen=NO\r\nX=new\r\n").string();
    app.Write("Projects/Demo/Arcade.LIST.CFG", "X=old\r\n");
    // The one queued reply refuses the first replacement; the repeated call below finds none left
    // and goes through.
    prompts.answers = {false};
    EXPECT_FALSE(ImportConfigFile(project, other, false));
    EXPECT_EQ(app.Read("Projects/Demo/Arcade.LIST.CFG"), "X=old\r\n");
    EXPECT_EQ(ImportConfigFile(project, other, false), "Arcade.LIST.CFG");
    EXPECT_EQ(app.Read("Projects/Demo/Arcade.LIST.CFG"), "IsSelectionScreen=NO\r\nX=new\r\n");
}

TEST_F(ActivationTest, ImportModulesFollowsTheirConfigName) {
    app.Write("pnp/Racing.cfg", "IsSelectionScreen=NO\r\n");
    // ConfigName is resolved from the cabinet root, and a disabled .pnx module can be imported
    // too.
    app.Write("plugnplay/Racing.pnx", "ConfigName=pnp\\Racing.cfg\r\n");
    app.Write("plugnplay/Broken.pnp", "ConfigName=pnp\\Gone.cfg\r\n");
    EXPECT_EQ(ListModules(app.path().string()), (std::vector<std::string>{"Broken.pnp", "Racing.pnx"}));
    // Broken.pnp points to a file that does not exist, and it comes first to show that it does not
    // stop Racing.pnx from being imported.
    ImportModules(project, {"Broken.pnp", "Racing.pnx"});
    EXPECT_EQ(project.Screens().back(), (TScreenObject{"Racing", 1, 0, "Racing.PNPLIST.CFG", 2}));
}

TEST_F(ActivationTest, LaunchersRefuseDuplicatesAndEditTheirOwnFile) {
    // A returned text is the reason for refusal; an empty result means the launcher was accepted
    // and its file written.
    EXPECT_EQ(AcceptLauncher(project, "  ", "calc", ""), "You must enter a name!");
    EXPECT_TRUE(AcceptLauncher(project, "../up", "calc", ""));
    EXPECT_FALSE(AcceptLauncher(project, "Calc", "C:\\Tools\\calc.exe /x", ""));
    EXPECT_EQ(app.Read("Projects/Demo/$run$_Calc.LIST.CFG"), "RUN=C:\\Tools\\calc.exe /x\r\nNAME=Calc\r\n");
    EXPECT_EQ(AcceptLauncher(project, "Calc", "other", ""), "A external program launcher with the same name already exists!");
    // The last argument names the file being edited, so a launcher does not count as a duplicate
    // of itself.
    EXPECT_FALSE(AcceptLauncher(project, "Calc", "other", "$run$_Calc.LIST.CFG"));
    EXPECT_EQ(ReadConfigValue(project.InProject("$run$_Calc.LIST.CFG"), "RUN"), "other");
    // A line break in the command would put a second RUN line into the launcher's file, so it is
    // refused.
    EXPECT_TRUE(AcceptLauncher(project, "Two", "a\r\nRUN=evil", ""));
    const int i = AddLauncher(project, "Calc");
    EXPECT_EQ(project.Screens()[static_cast<std::size_t>(i)].Icone, 5);
    // Adding the launcher also saves the screen list, with no separate save call.
    EXPECT_NE(app.Read("Projects/Demo/listScreens.sav").find("Calc"), std::string::npos);
}

TEST_F(ActivationTest, RemoveGameListClearsBothListFlags) {
    RemoveGameList(project, 1);
    EXPECT_EQ(app.Read("Projects/Demo/MAME.LIST.CFG"), "UseGameList=NO\r\nUseEnhanceList=NO\r\n");
    EXPECT_EQ(prompts.messages.back(), "Game List detached  , now this screen will autogenerate his own list.");
}

TEST_F(ActivationTest, AnImportedGameListNeverReplacesOneUnasked) {
    const std::string source = app.Write("in/games.txt", "pacman\r\n").string();
    app.Write("Projects/Demo/MAME.LIST.CFG.GAMELIST", "mine\r\n");
    prompts.answers = {false};
    EXPECT_FALSE(ImportGameList(project, 1, source));
    EXPECT_EQ(app.Read("Projects/Demo/MAME.LIST.CFG.GAMELIST"), "mine\r\n");
    EXPECT_TRUE(ImportGameList(project, 1, source));
    EXPECT_EQ(app.Read("Projects/Demo/MAME.LIST.CFG.GAMELIST"), "pacman\r\n");
    // The key holds the full path of the copy beside the screen's config, not the path of the
    // source.
    EXPECT_EQ(ReadConfigValue(project.ScreenPath(1), "GAMELIST"), project.ScreenPath(1) + ".GAMELIST");
    EXPECT_EQ(ReadConfigValue(project.ScreenPath(1), "UseGameList"), "YES");
}

TEST_F(ActivationTest, ALayoutImportNeverMergesIntoAnExistingOne) {
    app.Write("src/Neon/layout.cfg", "L\r\n");
    app.Write("src/Neon/img/a.png", "png");
    const std::string source = (app / "src/Neon").string();
    // The number is used only on a name clash: the first import stays Neon, and the second becomes
    // Neon_77.
    const std::string first = ImportLayout(app.path().string(), source, 77);
    EXPECT_EQ(first, app.path().string() + "\\projects\\layouts\\Neon");
    EXPECT_EQ(app.Read("Projects/layouts/Neon/img/a.png"), "png");
    // Changing the first copy makes any later overwrite or merge visible.
    app.Write("Projects/layouts/Neon/layout.cfg", "edited\r\n");
    // The trailing slash must not alter the folder name taken from the source path.
    const std::string second = ImportLayout(app.path().string(), source + "/", 77);
    EXPECT_EQ(second, first + "_77");
    EXPECT_EQ(app.Read("Projects/layouts/Neon/layout.cfg"), "edited\r\n");
    EXPECT_EQ(app.Read("Projects/layouts/Neon_77/layout.cfg"), "L\r\n");
    EXPECT_THROW(ImportLayout(app.path().string(), (app / "src/Gone").string(), 1), StudioError);
}

} // namespace
} // namespace nivora::studio
