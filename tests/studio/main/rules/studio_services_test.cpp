// The start-with-the-session entry, studio plug-ins, the menu rules and the small dialogs' rules.
#include <gtest/gtest.h>

#include <cstdlib>

#include "studio/main/rules/autostart.h"
#include "studio/main/rules/help_rules.h"
#include "studio/main/rules/menu_rules.h"
#include "studio/main/rules/studio_folders.h"
#include "studio/main/rules/studio_plugins.h"
#include "tests/studio/main/rules/fake_prompts.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

using nivora::testing::TempDir;
using testing::FakePrompts;

// Checks the studio's free functions, each test on its own temporary folder passed in as the
// program, install or cabinet folder. Most tests lay out files, call a function and compare its
// result with what is on disk afterwards; the menu test only looks at the returned map. Two tests
// also steer the code through environment variables, which belong to the whole process, so they
// are set before the calls and unset at the end.
TEST(Autostart, EntryWrittenUnderXdgConfigHomeAndRemoved) {
    TempDir home;
    ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    FakePrompts prompts;
    // XDG_CONFIG_HOME points at the empty temporary folder by now, so the user's real autostart
    // entries play no part.
    EXPECT_FALSE(IsInStartup("NivoraFE"));
    // The program is found as started programs are: "Nivora.exe" names the front end "nivora".
    const std::string cab = home.MakeFolder("cab$1").string();
    home.Write("cab$1/nivora", "#!/bin/sh\n");
    std::filesystem::permissions(home / "cab$1/nivora", std::filesystem::perms::owner_all);
    AddToStartup(prompts, "NivoraFE", cab + "\\Nivora.exe", false);
    EXPECT_EQ(prompts.messages.back(), "NivoraFe will start automatically at your next boot.");
    const std::string entry = home.Read("autostart/NivoraFE.desktop");
    EXPECT_NE(entry.find("[Desktop Entry]\nType=Application\n"), std::string::npos);
    // A "$" inside a quoted Exec argument needs a backslash, and a desktop entry's string values
    // need that backslash doubled. The folder cab$1 is therefore written with two backslashes
    // before the "$", which takes four in this literal.
    const std::string quoted_cab = home.path().string() + "/cab\\\\$1";
    // The entry starts the program through env, which sets NIVORA_HOME without a shell. Both the
    // variable and the program path are quoted on their own.
    EXPECT_NE(entry.find("Exec=env \"NIVORA_HOME=" + quoted_cab + "\" \"" + quoted_cab + "/nivora\"\n"), std::string::npos)
        << entry;
    EXPECT_TRUE(IsInStartup("NivoraFE"));
    RemoveFromStartup(prompts, "NivoraFE");
    EXPECT_EQ(prompts.messages.back(), "NivoraFe has been removed from Start up sequence.");
    EXPECT_FALSE(IsInStartup("NivoraFE"));
    // Removing an entry that is already gone is reported to the user and does not fail.
    RemoveFromStartup(prompts, "NivoraFE");
    EXPECT_EQ(prompts.messages.back(), "Key not found");
    ::unsetenv("XDG_CONFIG_HOME");
}

TEST(StudioPlugins, ListedAndCalledWithTheirThreeTexts) {
    TempDir app;
    const auto plugin = std::filesystem::path(STUDIO_TEST_PLUGIN);
    app.MakeFolder("NivoraStudioPlugins");
    // The test library is copied under a new name, which shows that the caption comes from the
    // file name without its extension.
    std::filesystem::copy_file(plugin, app / "NivoraStudioPlugins/RecordArgs.so");
    app.Write("NivoraStudioPlugins/Broken.so", "not a library");
    app.Write("NivoraStudioPlugins/notes.txt", "");
    const auto plugins = ListStudioPlugins(app.path().string());
    // Listing goes by extension and loads nothing to check it: Broken.so counts, notes.txt does
    // not. ASSERT guards the index below.
    ASSERT_EQ(plugins.size(), 2u);
    EXPECT_EQ(plugins[1].caption, "RecordArgs");
    const std::string record = (app / "record.txt").string();
    ::setenv("STUDIO_PLUGIN_RECORD", record.c_str(), 1);
    EXPECT_TRUE(CallStudioPlugin(app.path().string(), "RecordArgs.so", "", "/p/Demo"));
    // The plug-in writes each text on its own line, so the empty config file name shows as an
    // empty first line, followed by the project and program folders.
    EXPECT_EQ(app.Read("record.txt"), "\n/p/Demo\n" + app.path().string() + "\n");
    // The file is listed but is no library, so loading fails and the call returns false instead of
    // ending the studio.
    EXPECT_FALSE(CallStudioPlugin(app.path().string(), "Broken.so", "A.LIST.CFG", "/p/Demo"));
    // This name leads out of the plug-in folder to a file that does exist, written by the call
    // above, and is still turned down.
    EXPECT_FALSE(CallStudioPlugin(app.path().string(), "../record.txt", "", ""));
    ::unsetenv("STUDIO_PLUGIN_RECORD");
}

TEST(ScreenMenuVisibility, ByKindAndLauncher) {
    auto list = ScreenMenuVisibility(ScreenMenu::List, false, false);
    EXPECT_FALSE(list.at("Change SubScreens Display Order"));
    EXPECT_TRUE(list.at("View / Attach GameList"));
    // The start-up entry is missing from the list menu's map altogether, not present as false, so
    // count is used; at would throw here.
    EXPECT_FALSE(list.count("Define a Start Up game"));
    auto selector = ScreenMenuVisibility(ScreenMenu::List, true, false);
    for (const char* hidden : {"View / Attach GameList", "Remove GameList", "Define Exceptions", "Define Exclude List"})
        EXPECT_FALSE(selector.at(hidden)) << hidden;
    EXPECT_TRUE(selector.at("Change SubScreens Display Order"));
    auto launcher = ScreenMenuVisibility(ScreenMenu::List, false, true);
    // Goes through the whole map: for a launcher "Layout Mapping" is the one visible entry.
    for (const auto& [caption, visible] : launcher) EXPECT_EQ(visible, caption == "Layout Mapping") << caption;
    auto tree = ScreenMenuVisibility(ScreenMenu::Tree, false, false);
    EXPECT_TRUE(tree.at("Define a Start Up game"));
    EXPECT_TRUE(tree.at("LED-Wiz options"));
}

TEST(HelpRules, OfferedFoldersAndTheDailyPage) {
    TempDir app;
    // "Projects" and "projects" are two folders where letter case counts; the help languages are
    // found under the lower-case one.
    for (const char* f : {"Projects/Demo", "Projects/Helps Old", "Projects/MyLayouts", "Projects/filters",
                          "projects/helps/English", "projects/helps/fr_old", "projects/helps/Francais"})
        app.MakeFolder(f);
    EXPECT_EQ(ListProjects(app.path().string()), std::vector<std::string>{"Demo"});
    EXPECT_EQ(ListHelpLanguages(app.path().string()), (std::vector<std::string>{"English", "Francais"}));
    const std::string dir = app.path().string();
    EXPECT_TRUE(DailyPageDue(dir, "21/12/2026"));
    // Apart from outer blanks and letter case the two addresses are equal, so closing records
    // nothing and the page is still due today.
    CloseDailyPage(dir, "21/12/2026", " https://daily.example/PAGE ", "https://daily.example/page");
    EXPECT_TRUE(DailyPageDue(dir, "21/12/2026"));
    // With a different address the day is written to date.time, and the page is not due again
    // until the date changes.
    CloseDailyPage(dir, "21/12/2026", "https://daily.example/other", "https://daily.example/page");
    EXPECT_EQ(app.Read("date.time"), "21/12/2026\r\n");
    EXPECT_FALSE(DailyPageDue(dir, " 21/12/2026 "));
    EXPECT_TRUE(DailyPageDue(dir, "22/12/2026"));
}

TEST(StudioFolders, AFreshFolderGetsTheStudiosOwnFoldersAndNothingIsOverwritten) {
    TempDir install;
    install.Write("Projects/icones/0-selection.bmp", "big");
    install.Write("Projects/icones/small/0-selection.bmp", "small");
    install.Write("Projects/EmulatorTemplates/Generic.emutpl", "COMMANDLINE=[ROMNAME]\r\n");
    install.Write("Projects/helps/English/index.html", "<p>help</p>");
    // Lies in the same Projects folder as the three folders to copy, to show that a user's project
    // is left behind.
    install.Write("Projects/Demo/Main.SELECTOR.CFG", "a project, not the studio's own");

    struct Case {
        const char* what;
        std::vector<std::string> before;  // files the cabinet folder has
        // Names of the folders expected back, in the order the function reports them.
        std::vector<std::string> copied;
    };
    const Case cases[] = {
        {"an empty folder gets all three", {}, {"icones", "EmulatorTemplates", "helps"}},
        {"a folder of its own, in another letter case, stays", {"projects/ICONES/mine.bmp"}, {"EmulatorTemplates", "helps"}},
        {"everything there: nothing copied",
         {"Projects/icones/x.bmp", "Projects/emulatortemplates/x.emutpl", "Projects/Helps/x.html"},
         {}},
    };
    for (const Case& c : cases) {
        TempDir cabinet;
        for (const auto& file : c.before) cabinet.Write(file, "mine");
        EXPECT_EQ(SeedStudioFolders(cabinet.path(), install.path()), c.copied) << c.what;
        // Every file the cabinet had must still read "mine": a folder that exists is left alone as
        // a whole and not merged with the installed one.
        for (const auto& file : c.before) EXPECT_EQ(cabinet.Read(file), "mine") << c.what;
        EXPECT_FALSE(std::filesystem::exists(cabinet / "Projects/Demo")) << "projects are never copied";
    }

    TempDir fresh;
    SeedStudioFolders(fresh.path(), install.path());
    // The copy goes down into subfolders.
    EXPECT_EQ(fresh.Read("Projects/icones/small/0-selection.bmp"), "small");
    EXPECT_EQ(fresh.Read("Projects/EmulatorTemplates/Generic.emutpl"), "COMMANDLINE=[ROMNAME]\r\n");
    EXPECT_EQ(fresh.Read("Projects/helps/English/index.html"), "<p>help</p>");
    // With source and target the same, all three folders already exist, so nothing is copied onto
    // itself.
    EXPECT_TRUE(SeedStudioFolders(install.path(), install.path()).empty()) << "the install folder itself";
    TempDir bare;
    EXPECT_TRUE(SeedStudioFolders(fresh.path(), bare.path()).empty()) << "an install folder without them";
}

} // namespace
} // namespace nivora::studio
