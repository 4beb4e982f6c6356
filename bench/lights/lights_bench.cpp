// A list move with LEDWIZMODESELECT 7 on a cabinet of 16 LED boards (simulated, reports paced 10 ms
// apart as on real boards): what the move costs the UI thread, and how long until every board shows
// the new game's lights. Two profiles that light every board differently alternate.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "frontend/core/front_end_config.h"
#include "frontend/scripting/lights/led_lighting.h"
#include "platform/ledwiz/ledwiz.h"
#include "platform/ledwiz/simulated_boards.h"

namespace {

namespace fs = std::filesystem;

struct Cabinet {
    Cabinet() {
        folder = fs::temp_directory_path() / ("nivora-lights-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        for (int game = 0; game < 2; ++game) {
            std::ofstream out(folder / ("game" + std::to_string(game) + ".led"), std::ios::binary);
            for (int board = 1; board <= 16; ++board) {
                for (int port = 1 + game; port <= 32; port += 2) {
                    out << "Control/SB:" << board << ',' << port << "\r\n";
                    out << "Control/PB:" << board << ',' << port << ';' << (port + board) % 49 << "\r\n";
                }
            }
        }
        std::vector<int> boards;
        for (int board = 1; board <= 16; ++board) boards.push_back(board);
        leds = std::make_unique<nivora::ledwiz::LedWiz>(std::make_unique<nivora::ledwiz::SimulatedBoards>(boards, ""));
        leds->InitLedWizards();
        config.m_bLedWizEnabled = "YES";
        config.m_strLedWizDir = folder.string();
        lighting = std::make_unique<CLedLighting>(*leds, config, LightFlags{&saver, &game_running}, clock);
    }
    ~Cabinet() {
        lighting.reset();
        leds.reset();
        fs::remove_all(folder);
    }

    fs::path folder;
    CFrontEndConfig config{"Nivora.cfg"};
    std::atomic<bool> saver{false};
    std::atomic<bool> game_running{false};
    CRealLightClock clock;
    std::unique_ptr<nivora::ledwiz::LedWiz> leds;
    std::unique_ptr<CLedLighting> lighting;
};

// The UI thread's share: reading the profile and staging it; the writer thread sends it meanwhile.
void BM_ListMoveOnTheUiThread(benchmark::State& state) {
    Cabinet cabinet;
    int game = 0;
    for (auto _ : state) {
        cabinet.lighting->ApplyGameLedProfile("game" + std::to_string(game));
        game ^= 1;
    }
    cabinet.leds->Flush();
}
BENCHMARK(BM_ListMoveOnTheUiThread)->Unit(benchmark::kMicrosecond);

// Until the 16 boards show the new profile (80 reports at 10 ms).
void BM_ListMoveUntilEveryBoardShowsIt(benchmark::State& state) {
    Cabinet cabinet;
    int game = 0;
    for (auto _ : state) {
        cabinet.lighting->ApplyGameLedProfile("game" + std::to_string(game));
        cabinet.leds->Flush();
        game ^= 1;
    }
}
BENCHMARK(BM_ListMoveUntilEveryBoardShowsIt)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
