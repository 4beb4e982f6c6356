// Light files for every game of a 40,000-machine MAME listing (about 250 MB), made here at the first
// run (in $NIVORA_BENCH_DIR, else the temporary folder) and kept for later runs. Reports the listing's
// size, the games, the files written and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>

#include "bench/hardware/listing_maker.h"
#include "studio/hardware/rules/control_names.h"
#include "studio/hardware/rules/gpwiz_modes.h"
#include "studio/hardware/rules/light_generator.h"

namespace {

namespace fs = std::filesystem;
using namespace nivora::studio::hardware;

fs::path BenchFolder() {
    const char* dir = std::getenv("NIVORA_BENCH_DIR");
    fs::path folder = dir && *dir ? fs::path(dir) : fs::temp_directory_path() / "nivora-hardware-bench";
    fs::create_directories(folder / "leds");
    return folder;
}

// Every player control wired: player p on board p, outputs in name order.
std::vector<std::string> FullMap() {
    std::vector<std::string> lines;
    int output[5] = {};
    for (const auto& name : PlayerControlNames()) {
        const int board = PlayerOfName(name);
        lines.push_back(std::to_string(board) + "/" + std::to_string(++output[board]) + ":" + name + ",48;2");
    }
    return lines;
}

double PeakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Argument 1: every iteration starts from an empty LED-Wiz folder (the first generation); 0: the
// files are there already from the run before (a generation run again).
void BM_GenerateLightFiles(benchmark::State& state) {
    const bool fresh = state.range(0) != 0;
    const fs::path folder = BenchFolder();
    const fs::path listing = folder / "NivoraMame.Xml";
    const auto bytes = nivora::bench::MakeMameListing(listing, 40000);
    GenerationRequest request;
    request.xml_path = listing.string();
    request.led_folder = (folder / "leds").string();
    request.map_lines = FullMap();
    GenerationResult result;
    if (!fresh) GenerateLightFiles(request);
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            fs::remove_all(folder / "leds");
            fs::create_directories(folder / "leds");
            state.ResumeTiming();
        }
        result = GenerateLightFiles(request);
        benchmark::DoNotOptimize(result.written);
    }
    if (!result.listing.ok) state.SkipWithError(result.listing.error.c_str());
    state.counters["listing_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["games"] = static_cast<double>(result.listing.games);
    state.counters["files"] = static_cast<double>(result.written);
    state.counters["peak_MB"] = PeakMegabytes();
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
}
BENCHMARK(BM_GenerateLightFiles)->Arg(1)->Arg(0)->ArgName("fresh")->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GenerateGpWizModes(benchmark::State& state) {
    const fs::path listing = BenchFolder() / "NivoraMame.Xml";
    const auto bytes = nivora::bench::MakeMameListing(listing, 40000);
    std::size_t lines = 0;
    for (auto _ : state) {
        const auto modes = GenerateGpWizModes(listing.string(), 0);
        lines = modes.lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["peak_MB"] = PeakMegabytes();
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
}
BENCHMARK(BM_GenerateGpWizModes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
