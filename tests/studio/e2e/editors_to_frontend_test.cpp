// Files written by the studio's editors, driven through their Qt dialogs offscreen, are read by the
// front end on a fresh copy of the demo cabinet: the key file from the key editor's guided capture
// (the remapped start key starts the game, the remapped exit key leaves), the display names from the
// names editor (the title typed is drawn in the text list, checked on an F12 capture) and the
// per-game commands from their editor (the command runs instead of the emulator).
#include <SDL.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "frontend/lists/game_list.h"
#include "frontend/lists/list_views.h"
#include "frontend/program/program_main.h"
#include "platform/input/virtual_keys.h"
#include "platform/video/image.h"
#include "tests/studio/main/rules/fake_prompts.h"
#include "tests/studio/main/ui/qt_test_app.h"
#include "tests/support/demo_cabinet_copy.h"
#include "tests/support/sdl_keys.h"
#include "studio/main/ui/control_dlg.h"
#include "studio/main/ui/display_names_dlg.h"
#include "studio/main/ui/exception_dlg.h"

namespace nivora::studio {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nivora::testing::PushKey;

// Notes its arguments in the order log beside it.
constexpr const char* kNote = "#!/bin/sh\nhere=$(dirname \"$0\")\nprintf '%s\\n' \"$*\" >> \"$here/order.log\"\n";

// Wider than any name of the demo: drawn, it reaches the right part of the text list, where no other
// title of the screen's list (each its ROM name, from the table the names editor made) comes.
constexpr const char* kLongTitle = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";

// Bright pixels (text) in the right part of the Classics layout's text list (left 30, top 90, 300 by
// 360 of 800 by 600), beyond where the demo's names end, in a capture of any size.
int BrightPixelsRightOfTheNames(const video::Surface& picture) {
    const int w = picture.Width();
    const int h = picture.Height();
    int bright = 0;
    for (int y = h * 14 / 100; y < h * 76 / 100; ++y)
        for (int x = w * 29 / 100; x < w * 405 / 1000; ++x) {
            const video::Rgb565 c{picture.At(x, y)};
            if (c.Red5() * 8 + c.Green6() * 4 + c.Blue5() * 8 > 400) ++bright;
        }
    return bright;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Eventually(const std::function<bool()>& what) {
    for (int i = 0; i < 400; ++i) {
        if (what()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return what();
}

TEST(EditorsToFrontEnd, KeysNamesAndCommandsWrittenByTheEditorsDriveTheFrontEnd) {
    testing::TestApp();
    const nivora::testing::DemoCabinetCopy cabinet;
    const std::string app = cabinet.path().string();
    const std::string project = app + "\\Projects\\Demo";
    {
        std::ofstream(cabinet / "config.nivora", std::ios::binary) << "ConfigName=Projects\\Demo\\Classics.LIST.CFG\r\n";
        std::ofstream(cabinet / "Emulator/note.sh", std::ios::binary) << kNote;
        fs::permissions(cabinet / "Emulator/note.sh", fs::perms::owner_all);
    }
    testing::FakePrompts prompts;

    // The key editor: the keys A to R typed at the 18 prompts; PLAYER1_START is L (76), ESCAPE G (71).
    TControlDlg keys(prompts, [](QDialog&) { return int(QDialog::Rejected); });
    keys.AppDir = app;
    keys.show();
    QTest::mouseClick(keys.Button1, Qt::LeftButton);
    for (int key = Qt::Key_A; key <= Qt::Key_R; ++key) QTest::keyClick(&keys, static_cast<Qt::Key>(key));
    QTest::mouseClick(keys.Button2, Qt::LeftButton);
    ASSERT_EQ(keys.result(), QDialog::Accepted);

    // The names editor: the screen has no table yet, so its ROMs are listed; one gets a title.
    TDisplayNamesDlg names(prompts);
    names.Setup({"Classics.LIST.CFG", "Classics", project, app});
    names.FormShow();
    const auto found = names.NameListEditor->findItems("astroblast ", Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << "the demo's ROM folder lists astroblast.zip";
    names.NameListEditor->item(found.front()->row(), 1)->setText(kLongTitle);
    QTest::mouseClick(names.btOk, Qt::LeftButton);
    ASSERT_EQ(names.result(), QDialog::Accepted);

    // The commands editor: every game of the list runs the note script with its own name.
    TExceptionDlg commands(prompts);
    commands.Setup("Classics.LIST.CFG", "Classics", project, app);
    commands.FormShow();
    ASSERT_GT(commands.ComboBoxListGame->count(), 0) << "the names of the screen's game list";
    for (int i = 0; i < commands.ComboBoxListGame->count(); ++i) {
        commands.ComboBoxListGame->setCurrentIndex(i);
        commands.EditCmdLine->setText("Emulator\\note.sh exception " + commands.ComboBoxListGame->itemText(i));
        QTest::mouseClick(commands.ButtonAdd, Qt::LeftButton);
    }
    QTest::mouseClick(commands.btOk, Qt::LeftButton);
    ASSERT_EQ(commands.result(), QDialog::Accepted);
    ASSERT_TRUE(prompts.messages.empty()) << prompts.messages.front();

    cabinet.UseAsHome();
    std::atomic<bool> done{false};
    std::string failure;
    const fs::path order = cabinet / "Emulator/order.log";
    const std::string capture = (cabinet / "preview.bmp").string();
    std::atomic<bool> f12_held{false};
    nivora::input::SetKeyStateHook([&](std::uint16_t vk) { return vk == 123 && f12_held.load(); });
    int bright = -1;
    // Captures (F12) until the long title shows, for at most ten seconds; the last count stays.
    auto take = [&] {
        for (int attempt = 0; attempt < 40 && bright < 100; ++attempt) {
            std::remove(capture.c_str());
            f12_held = true;
            PushKey(SDL_SCANCODE_F12);
            for (int i = 0; i < 50; ++i) {
                std::this_thread::sleep_for(50ms);
                if (const auto picture = video::LoadPicture(capture)) {
                    bright = BrightPixelsRightOfTheNames(*picture);
                    break;
                }
            }
            f12_held = false;
            std::this_thread::sleep_for(200ms);
        }
    };
    std::thread player([&] {
        while (!done && SDL_WasInit(SDL_INIT_VIDEO) == 0) std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(400ms);
        take();
        PushKey(SDL_SCANCODE_S);  // the old start key of the demo's key file is no longer one
        std::this_thread::sleep_for(300ms);
        PushKey(SDL_SCANCODE_1);
        std::this_thread::sleep_for(300ms);
        if (fs::exists(order)) failure = "a key that is no longer the start key started a game";
        PushKey(SDL_SCANCODE_L);
        if (!Eventually([&] { return fs::exists(order); })) failure = "the remapped start key started nothing";
        std::this_thread::sleep_for(500ms);
        while (!done) {
            PushKey(SDL_SCANCODE_G);
            std::this_thread::sleep_for(200ms);
        }
    });
    const char* argv[] = {"nivora"};
    const int exit_code = NivoraMain(1, argv);
    done = true;
    player.join();
    nivora::input::SetKeyStateHook({});
    ASSERT_EQ(failure, "");
    EXPECT_GE(bright, 100) << "the long title is drawn in the text list";
    EXPECT_EQ(exit_code, 0) << "the remapped exit key left";
    const std::string log = ReadFile(order);
    EXPECT_TRUE(log.starts_with("exception ")) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;

    CGameEntry astroblast;
    astroblast.m_strName = "astroblast";
    EXPECT_EQ(GameTitle(astroblast), kLongTitle) << "the title the list shows, from the table the front end loaded";
}

} // namespace
} // namespace nivora::studio
