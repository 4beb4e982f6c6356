// Light files made by the hardware manager from an XML game list drive the front end's lights: the
// manager's window generates them into the demo cabinet's light folder, then the front end browses to
// Jungle Jam and launches it, and the simulated boards' log shows each game's generated profile.
#include <SDL.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "frontend/program/program_main.h"
#include "platform/files/files.h"
#include "platform/ledwiz/protocol.h"
#include "studio/hardware/ui/led_wiz_dlg.h"
#include "tests/studio/main/rules/fake_prompts.h"
#include "tests/studio/main/ui/qt_test_app.h"
#include "tests/support/demo_cabinet_copy.h"
#include "tests/support/ledwiz_log.h"
#include "tests/support/recording_led_calls.h"
#include "tests/support/sdl_keys.h"

namespace nivora::studio::hardware {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nivora::testing::PushKey;

class NoPickers final : public Pickers {
  public:
    std::optional<std::string> OpenFile(const std::string&, const std::string&) override { return std::nullopt; }
    std::optional<std::string> SelectFolder(const std::string&) override { return std::nullopt; }
};

bool Eventually(const std::function<bool()>& what) {
    for (int i = 0; i < 300; ++i) {
        if (what()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return what();
}

int LineCount(const fs::path& path) {
    std::ifstream in(path);
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
}

// The on bits and levels of board 1 with OUTPUTS lit at their levels (the pulse is not compared).
struct Lit {
    ledwiz::Banks banks{};
    ledwiz::Levels levels{};
    bool operator==(const Lit&) const = default;
};
Lit Shows(std::vector<std::pair<int, int>> outputs) {
    Lit lit;
    for (const auto& [output, level] : outputs) {
        const auto bit = static_cast<std::size_t>(output - 1);
        lit.banks[bit / 8] = static_cast<std::uint8_t>(lit.banks[bit / 8] | (1u << (bit % 8)));
        lit.levels[bit] = ledwiz::WireLevel(level);
    }
    return lit;
}

TEST(HardwareToFrontEnd, GeneratedLightFilesAreWhatTheFrontEndShows) {
    const nivora::testing::DemoCabinetCopy cabinet;
    for (const auto& entry : fs::directory_iterator(cabinet / "Lights"))
        if (entry.path().extension() == ".led" && entry.path().stem() != "_Default") fs::remove(entry.path());
    fs::create_directories(cabinet / "mame");
    fs::copy_file(fs::path(NIVORA_FIXTURES) / "hardware/listing_demo.xml", cabinet / "mame/NivoraMame.Xml");
    std::ofstream(cabinet / "Lights/LedWiz1.conf", std::ios::binary)
        << "1/3:PLAYER 1 COIN,30;2\r\n1/5:PLAYER 1 BUTTON 1,48;2\r\n1/9:PLAYER 1 JOYLEFT,20;2\r\n"
           "1/10:PLAYER 1 JOYRIGHT,20;2\r\n1/11:PLAYER 1 JOYUP,10;2\r\n";
    const fs::path studio = cabinet / "studio";
    fs::create_directories(studio);
    std::ofstream(studio / "lumatrek.wizcfg", std::ios::binary)
        << (cabinet / "Lights").string() << "\r\n" << (cabinet / "mame/mame").string() << "\r\n";

    // The studio: the game page collects the port maps, "Autogenerate from MAME" writes the files.
    {
        studio::testing::TestApp();
        studio::testing::FakePrompts prompts;
        NoPickers pickers;
        TLedWizDlg manager(prompts, pickers, studio.string(), nullptr,
                           [] { return std::unique_ptr<LedWizCalls>(new testing::RecordingLedCalls()); });
        manager.PageControl->setCurrentIndex(2);
        manager.BtMameXmlClick();
        ASSERT_EQ(prompts.messages.back(),
                  "All Settings for game have been done! You can use as is or if you need modify for some game.");
    }
    ASSERT_TRUE(fs::exists(cabinet / "Lights/junglejam.led"));
    EXPECT_FALSE(fs::exists(cabinet / "Lights/z80.led"));

    // The front end.
    std::ofstream(cabinet / "config.nivora", std::ios::binary) << "ConfigName=Projects\\Demo\\Classics.LIST.CFG\r\n";
    cabinet.UseAsHome();
    const fs::path log_path = cabinet / "boards.log";
    ::setenv("NIVORA_LEDWIZ_SIM", log_path.c_str(), 1);
    ::setenv("NIVORA_LEDWIZ_SIM_BOARDS", "1,2", 1);
    const fs::path launches = cabinet / "Emulator" / "launches.log";
    std::atomic<bool> done{false};
    std::string failure;
    std::thread player([&] {
        while (!done && SDL_WasInit(SDL_INIT_VIDEO) == 0) std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(500ms);
        for (int i = 0; i < 3; ++i) {
            PushKey(SDL_SCANCODE_DOWN);
            std::this_thread::sleep_for(400ms);
        }
        PushKey(SDL_SCANCODE_RETURN);
        if (!Eventually([&] { return LineCount(launches) == 1; })) failure = "the game did not start";
        std::this_thread::sleep_for(2500ms);
        while (!done) {
            PushKey(SDL_SCANCODE_ESCAPE);
            std::this_thread::sleep_for(200ms);
        }
    });
    const char* argv[] = {"nivora"};
    const int exit_code = NivoraMain(1, argv);
    done = true;
    player.join();
    ::unsetenv("NIVORA_LEDWIZ_SIM");
    ::unsetenv("NIVORA_LEDWIZ_SIM_BOARDS");
    ASSERT_EQ(failure, "");
    EXPECT_EQ(exit_code, 0);

    std::vector<Lit> board1;
    ledwiz::BoardState state;
    int position = 0;
    for (const auto& line : nivora::testing::ReadLedWizLog(log_path)) {
        if (line.board != 1) continue;
        ledwiz::ApplyReport(line.bytes, state, position);
        board1.push_back({state.banks, state.levels});
    }
    const auto astroblast = Shows({{3, 30}, {5, 48}, {9, 20}, {10, 20}, {11, 10}});
    const auto dinodash = Shows({{3, 30}, {11, 10}});
    const auto galaxyraid = Shows({{5, 48}});
    const auto junglejam = Shows({{3, 30}, {5, 48}, {9, 20}, {10, 20}});
    std::size_t at = 0;
    for (const auto& [name, wanted] : std::vector<std::pair<std::string, Lit>>{
             {"astroblast", astroblast}, {"dinodash", dinodash}, {"galaxyraid", galaxyraid}, {"junglejam", junglejam}}) {
        std::size_t next = std::string::npos;
        for (std::size_t i = at; i < board1.size(); ++i) {
            if (board1[i] == wanted) {
                next = i + 1;
                break;
            }
        }
        ASSERT_NE(next, std::string::npos) << name << "'s generated lights never shown after report " << at;
        at = next;
    }
    std::ifstream launched(launches);
    std::string launch_line;
    std::getline(launched, launch_line);
    EXPECT_NE(launch_line.find("junglejam"), std::string::npos) << launch_line;
}

} // namespace
} // namespace nivora::studio::hardware
