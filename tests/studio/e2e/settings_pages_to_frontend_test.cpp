// A project made with the studio's setting pages and property dialogs drives the front end: a
// selection screen, a game list with its emulator template, options and layout folder, and a
// protected list whose parental code was defined. Once activated, the front end opens the
// selection screen, enters the game list with the layout set for it, and refuses the protected
// screen (its code is asked, and without it the selection screen stays).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "frontend/core/startup.h"
#include "frontend/program/program_main.h"
#include "platform/input/virtual_keys.h"
#include "platform/password/password.h"
#include "platform/system/system.h"
#include "platform/video/image.h"
#include "studio/main/rules/activation.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/emulator_page.h"
#include "studio/main/rules/parental_control.h"
#include "studio/main/rules/screen_properties.h"
#include "studio/main/rules/setting_pages.h"
#include "studio/main/rules/studio_project.h"
#include "tests/studio/main/rules/fake_prompts.h"
#include "tests/support/demo_cabinet_copy.h"
#include "tests/support/sdl_keys.h"

namespace nivora::studio {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using nivora::testing::PushKey;

// What OK of a setting page does: load the file as written, let the page load and change its
// rows, save them, save the file.
void ApplyPage(const std::string& path, std::span<const SettingField> page,
               const std::vector<std::pair<std::string_view, std::string>>& texts,
               const std::vector<std::pair<std::string_view, bool>>& boxes) {
    ConfigFile lines = ConfigFile::LoadAsWritten(path);
    FieldValues values = LoadFields(lines, page);
    for (const auto& [key, text] : texts) values[FieldIndex(page, key)].text = text;
    for (const auto& [key, on] : boxes) values[FieldIndex(page, key)].checked = on;
    SaveFields(lines, page, values);
    lines.Save(path);
}

TEST(SettingPagesToFrontEnd, ListLayoutAndParentalControlBehaveAsSet) {
    const nivora::testing::DemoCabinetCopy cabinet;
    const std::string app = cabinet.path().string();
    fs::remove(cabinet / "config.nivora");
    cabinet.MakeFolder("plugnplay");
    cabinet.Write("Projects/EmulatorTemplates/Stand-in.emutpl",
                  "COMMANDLINE=\r\nROMEXTENSION=zip\r\nQuoteParams=YES\r\nUSEROMEXTENSION=YES\r\n");

    testing::FakePrompts prompts;
    StudioProject project(app, prompts);
    project.Create("Built");
    fs::copy_file(cabinet / "Projects/Demo/NivoraGlobal.cfg", cabinet / "Projects/Built/NivoraGlobal.cfg");
    const TScreenObject menu = MakeScreen(ScreenKind::Selector, "Main");
    const TScreenObject games = MakeScreen(ScreenKind::GameList, "Arcade");
    const TScreenObject kids = MakeScreen(ScreenKind::GameList, "Kids");
    auto args = [&](const TScreenObject& s) {
        return ScreenDialogArgs{s.Config, s.Name, project.ProjectDir(), app, s.ScreenType != 0};
    };

    // "Selection Screen", confirmed with the demo's selection layout.
    {
        ConfigFile lines;
        SaveSelectionScreen(lines, args(menu), {app + "\\Layouts\\Main\\", 0});
        lines.Save(args(menu).FullPath());
        project.AddScreen(menu);
    }
    // "Screen Properties" with the template, then "Options", "Emulator options" and "Layout Folder".
    for (const TScreenObject* s : {&games, &kids}) {
        const std::string path = args(*s).FullPath();
        SimpleProperties props = NewSimpleProperties(args(*s));
        ApplyTemplate(props, app, "Stand-in");
        props.rom_folder = app + "\\Roms";
        props.emulator = app + "\\Emulator\\stand-in-emulator.sh";
        ConfigFile lines;
        SaveSimpleProperties(lines, args(*s), props);
        lines.Save(path);
        ApplyPage(path, MiscellaneousFields(), {}, {{"MUSICENABLED", false}});
        ConfigFile emulator = ConfigFile::LoadAsWritten(path);
        EmulatorPage page = LoadEmulatorPage(emulator);
        page.extensions = {"zip"};
        SaveEmulatorPage(emulator, page);
        emulator.Save(path);
        ApplyPage(path, LayoutFolderFields(),
                  {{"TEMPLATEDIR", app + "\\Layouts\\Arcade\\"}, {"SNAPDIR", app + "\\Media\\Snaps"},
                   {"MARQUEEDIR", app + "\\Media\\Marquees"}},
                  {});
        project.AddScreen(*s);
    }
    // "Parental Control" on Kids, with a code captured.
    ASSERT_FALSE(ApplyAccess(args(kids).FullPath(), true, ReadAccess(args(kids).FullPath()), "ABC123"));
    ASSERT_TRUE(password::Verify(ReadAccess(args(kids).FullPath()).stored, "ABC123"));

    const int root = project.AddToHierarchy(0, -1);
    ASSERT_GE(project.AddToHierarchy(1, root), 0);
    ASSERT_GE(project.AddToHierarchy(2, root), 0);
    ASSERT_TRUE(Activate(project));
    EXPECT_EQ(prompts.messages, std::vector<std::string>{"Project Activated"});

    cabinet.UseAsHome();
    std::mutex trace_lock;
    std::string trace;
    sys::SetTraceHook([&](std::string_view text) {
        std::lock_guard lock(trace_lock);
        trace += text;
    });
    const std::string capture = (cabinet / "preview.bmp").string();
    std::atomic<bool> done{false};
    std::atomic<bool> f12_held{false};
    std::atomic<bool> wrong_code_held{false};  // "A" held on the access screen: AAAAAA is not the code
    nivora::input::SetKeyStateHook([&](std::uint16_t vk) {
        return (vk == 123 && f12_held.load()) || (vk == 'A' && wrong_code_held.load());
    });
    struct Shot {
        video::Rgb565 background;
        bool ok = false;
    } selection, arcade, back, protected_entry;
    auto take = [&](Shot& shot, auto wanted) {
        for (int attempt = 0; attempt < 40 && !(shot.ok && wanted(shot.background)); ++attempt) {
            shot.ok = false;
            std::remove(capture.c_str());
            f12_held = true;
            PushKey(SDL_SCANCODE_F12);
            for (int i = 0; i < 50 && !shot.ok; ++i) {
                std::this_thread::sleep_for(50ms);
                if (const auto picture = video::LoadPicture(capture)) {
                    shot.background = video::Rgb565{picture->At(5, 200)};
                    shot.ok = true;
                }
            }
            f12_held = false;
            std::this_thread::sleep_for(200ms);
        }
    };
    auto blue = [](video::Rgb565 c) { return c.Blue5() > c.Red5(); };
    auto red = [](video::Rgb565 c) { return c.Red5() > c.Blue5(); };
    auto any = [](video::Rgb565) { return true; };
    std::thread player([&] {
        while (!done && SDL_WasInit(SDL_INIT_VIDEO) == 0) std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(400ms);
        take(selection, blue);
        PushKey(SDL_SCANCODE_RETURN);  // into Arcade
        take(arcade, red);
        PushKey(SDL_SCANCODE_BACKSPACE);
        take(back, blue);
        PushKey(SDL_SCANCODE_DOWN);
        std::this_thread::sleep_for(300ms);
        PushKey(SDL_SCANCODE_RETURN);  // into Kids: its code is asked
        wrong_code_held = true;
        std::this_thread::sleep_for(1500ms);
        wrong_code_held = false;
        take(protected_entry, any);
        while (!done) {
            PushKey(SDL_SCANCODE_ESCAPE);
            std::this_thread::sleep_for(200ms);
        }
    });
    const char* argv[] = {"nivora"};
    const int exit_code = NivoraMain(1, argv);
    done = true;
    player.join();
    nivora::input::SetKeyStateHook({});
    sys::SetTraceHook({});
    EXPECT_EQ(exit_code, 0);
    ASSERT_TRUE(selection.ok && arcade.ok && back.ok && protected_entry.ok);
    EXPECT_TRUE(blue(selection.background)) << "the selection screen shows its layout";
    EXPECT_TRUE(red(arcade.background)) << "the game list shows the layout its folder page set";
    EXPECT_EQ(protected_entry.background, selection.background) << "the protected screen is not entered without its code";
    std::lock_guard lock(trace_lock);
    EXPECT_NE(trace.find("Access code asked"), std::string::npos) << "the protected screen's code was asked";
    // The game list was built from the ROM folder and extension the property dialog set (the front
    // end names its cache after the entry, lower-cased as selection entries are).
    const std::string games_list = cabinet.Read("Projects/Built/arcade.list.cfg.dynagamelst");
    EXPECT_NE(games_list.find("astroblast"), std::string::npos) << games_list.substr(0, 200);
    EXPECT_FALSE(fs::exists(cabinet / "Projects/Built/kids.list.cfg.dynagamelst")) << "the protected list was never built";
    EXPECT_EQ(std::find(g_ConfigHistory.begin(), g_ConfigHistory.end(), args(kids).FullPath()), g_ConfigHistory.end());
}

} // namespace
} // namespace nivora::studio
