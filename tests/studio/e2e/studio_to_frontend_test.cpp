// The studio's files drive the front end: a project is created, given a selection screen with a
// game list under it and activated with the studio's rules; the front end then starts on the
// activated root screen, runs its loop and leaves on the exit key.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/support/sdl_keys.h"
#include "frontend/program/program_main.h"
#include "frontend/core/startup.h"
#include "studio/main/rules/activation.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/studio_project.h"
#include "tests/studio/main/rules/fake_prompts.h"
#include "tests/support/demo_cabinet_copy.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

namespace fs = std::filesystem;

using nivora::testing::PushKey;

TEST(StudioToFrontEnd, AnActivatedStudioProjectIsWhatTheFrontEndOpens) {
    nivora::testing::TempDir cabinet;
    // The cabinet's layouts, games and keys come from the demo cabinet; the project is the studio's.
    for (const char* part : {"Layouts", "Roms", "MetaData", "Media", "Emulator", "Nivorafe.key"})
        fs::copy(nivora::testing::PristineDemoCabinet() / part, cabinet / part, fs::copy_options::recursive);
    cabinet.MakeFolder("plugnplay");
    cabinet.Write("plugnplay/Old.pnp", "ConfigName=plugnplay\\plugnplay.cfg\r\n");

    testing::FakePrompts prompts;
    const std::string app = cabinet.path().string();
    StudioProject project(app, prompts);
    ASSERT_FALSE(project.RefuseNewProjectName("Built"));
    project.Create("Built");
    fs::copy_file(nivora::testing::PristineDemoCabinet() / "Projects/Demo/NivoraGlobal.cfg", cabinet / "Projects/Built/NivoraGlobal.cfg");
    const TScreenObject menu = MakeScreen(ScreenKind::Selector, "Main");
    const TScreenObject games = MakeScreen(ScreenKind::GameList, "Arcade");
    for (const auto& s : {menu, games}) {
        project.WriteStarterScreenFile(s);
        project.AddScreen(s);
    }
    // What the screens' property dialogs set: their layouts and the game folder.
    ConfigFile main_file = ConfigFile::Load(project.InProject(menu.Config));
    main_file.Set("TEMPLATEDIR", app + "\\Layouts\\Main");
    main_file.Set("MUSICENABLED", "NO");
    main_file.Save(project.InProject(menu.Config));
    ConfigFile game_file = ConfigFile::Load(project.InProject(games.Config));
    game_file.Set("TEMPLATEDIR", app + "\\Layouts\\Arcade");
    game_file.Set("ROMDIR", app + "\\Roms");
    game_file.Set("MUSICENABLED", "NO");
    game_file.Save(project.InProject(games.Config));

    const int root = project.AddToHierarchy(0, -1);
    ASSERT_GE(project.AddToHierarchy(1, root), 0);
    ASSERT_TRUE(Activate(project));
    const std::string root_path = app + "\\Projects\\Built\\Main.SELECTOR.CFG";
    ASSERT_EQ(cabinet.Read("config.nivora"), "ConfigName=" + root_path + "\r\n");
    ASSERT_TRUE(fs::exists(cabinet / "plugnplay/Old.pnx")) << "plug-and-play mode would win otherwise";

    ::setenv("NIVORA_HOME", app.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::atomic<bool> done{false};
    std::atomic<bool> window_seen{false};
    std::thread player([&] {
        while (!done && SDL_WasInit(SDL_INIT_VIDEO) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (done) return;
        window_seen = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        while (!done) {
            PushKey(SDL_SCANCODE_ESCAPE);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    const char* argv[] = {"nivora"};
    const int exit_code = NivoraMain(1, argv);
    done = true;
    player.join();
    EXPECT_EQ(exit_code, 0);
    EXPECT_TRUE(window_seen) << "the front end activated the studio's root screen and opened its window";
    ASSERT_FALSE(g_ConfigHistory.empty());
    EXPECT_EQ(g_ConfigHistory.front(), root_path);
}

} // namespace
} // namespace nivora::studio
