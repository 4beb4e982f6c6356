// Start-up to the first presented frame on a cabinet with a 40,000-game list that is already
// cached, under SDL's offscreen driver.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "frontend/core/command_line.h"
#include "frontend/core/startup.h"
#include "frontend/program/application.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A cabinet of one screen: 40,000 ROM files, their display names, an item layout with a text list.
fs::path MakeCabinet() {
    const fs::path dir = fs::temp_directory_path() / "nivora-startup-bench";
    fs::remove_all(dir);
    fs::create_directories(dir / "Roms");
    std::string titles;
    for (int i = 0; i < 40000; ++i) {
        const std::string name = "game" + std::to_string(i);
        std::ofstream(dir / "Roms" / (name + ".zip"));
        titles += name + " \"Game Title " + std::to_string(i) + "\"\r\n";
    }
    Write(dir / "MetaData" / "fulllist.txt", titles);
    Write(dir / "config.nivora", "ConfigName=Games.LIST.CFG\r\n");
    Write(dir / "Games.LIST.CFG",
          "ROMDIR=Roms\r\nROMEXTENSION=zip\r\nTEMPLATEDIR=Layout\r\nMETADATADIR=MetaData\r\nWINDOWMODE=YES\r\n"
          "RESOLUTIONX=1024\r\nRESOLUTIONY=768\r\nMUSICENABLED=NO\r\n");
    Write(dir / "Layout" / "Layout.cfg",
          "TAL=01\r\nresolutionx=1024\r\nresolutiony=768\r\nlisttxt_visible=-1\r\nlisttxt_nbitems=12\r\n"
          "listtxt_left=100\r\nlisttxt_top=100\r\nlisttxt_width=500\r\nlisttxt_height=500\r\n");
    return dir;
}

// Start-up as the program runs it, up to and including the first presented frame.
void StartAndPresentOnce() {
    ApplyCommandTail({});
    g_ConfigHistory.clear();
    CApplication application;
    if (application.Start() != StartupResult::Ready) std::abort();
    application.FrameStep();
    application.Finish();
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path cabinet = MakeCabinet();
    ::setenv("NIVORA_HOME", cabinet.c_str(), 1);
    StartAndPresentOnce();  // the first start builds and writes the list cache
    for (auto _ : state) StartAndPresentOnce();
    fs::remove_all(cabinet);
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
