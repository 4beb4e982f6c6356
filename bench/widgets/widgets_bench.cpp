// The game list widgets over 40,000 games at 1024 x 768: a 12-row text list (smart text and a
// larger selected row) and a 12-row picture list (every row a picture file, 256 x 64), each
// scrolled one row a frame, and the picture list standing still. Frames are drawn into the back
// surface and not presented (no vsync). Counters: picture loads per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "frontend/display/dx_display.h"
#include "frontend/display/gdi_text.h"
#include "frontend/lists/game_text_list.h"
#include "frontend/lists/marquee_list.h"
#include "platform/video/image.h"
#include "platform/video/surface.h"

namespace {

constexpr int kGames = 40000;
constexpr int kRows = 12;
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// Entries with a picture file: more than the scrolled frames reach.
constexpr int kPictureFiles = 4000;

bool InitDisplay() {
    if (g_DxDisplay.m_bInitialized != 0 && g_DxDisplay.m_pBack) return true;
    g_DxDisplay.m_nRenderWidth = kWidth;
    g_DxDisplay.m_nRenderHeight = kHeight;
    return g_DxDisplay.Init(kWidth, kHeight, 16, 0) == 1;
}

std::string GameKey(int i) { return "game" + std::to_string(i) + ".bmp"; }
std::string GameTitle(int i) { return "Game number " + std::to_string(i) + " (World, 19" + std::to_string(80 + i % 20) + ")"; }

// A folder of picture files, one per entry, all hard links to one picture.
const std::string& PictureFolder() {
    static const std::string folder = [] {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "nivora_widgets_bench";
        std::filesystem::create_directories(dir);
        const std::filesystem::path first = dir / GameKey(0);
        if (!std::filesystem::exists(first)) {
            nivora::video::Surface picture(256, 64);
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 256; ++x) picture.At(x, y) = static_cast<std::uint16_t>((x * 37 + y * 11) | 1);
            }
            nivora::video::SaveBmp(first.string(), picture);
        }
        for (int i = 1; i < kPictureFiles; ++i) {
            const std::filesystem::path link = dir / GameKey(i);
            std::error_code ec;
            if (!std::filesystem::exists(link)) std::filesystem::create_hard_link(first, link, ec);
        }
        return dir.string() + "/";
    }();
    return folder;
}

void BM_TextListScroll(benchmark::State& state) {
    if (!InitDisplay()) {
        state.SkipWithError("no back surface");
        return;
    }
    nivora::display::InstallSpritePlaceholderText();
    CGameTextList list;
    list.InitFromLayout(&g_DxDisplay, 40, 60, 600, 12 * 48, 36, kRows, 0, 0, 0, 12, 1, 4, 1, 0, 0, 0, 0, "", 0, 0);
    list.SetFontName("Arial");
    list.m_bUseSmartText = 1;
    list.m_bUseSelectionFont = 1;
    list.m_nStyle = 1;
    for (int i = 0; i < kGames; ++i) list.AddItem(GameKey(i), GameTitle(i));
    for (auto _ : state) {
        if (list.m_nTop + list.m_nSelection >= kGames - 1) {
            list.m_nTop = 0;
            list.m_nSelection = 0;
        }
        list.MoveDown();
        list.RowBefore();
        benchmark::DoNotOptimize(g_DxDisplay.m_pBack->Data());
    }
    state.SetItemsProcessed(state.iterations());
}

void PictureList(CMarqueeList& list) {
    list.SetStyle(1);
    list.SetGeometry(&g_DxDisplay, 660, 40, 320, kRows * 56, kRows, 1);
    list.m_nOffset = 4;
    list.SetAlphas(255, 255);
    for (int i = 0; i < kGames; ++i) list.AddItem(GameKey(i), GameTitle(i));
}

void BM_PictureListScroll(benchmark::State& state) {
    if (!InitDisplay()) {
        state.SkipWithError("no back surface");
        return;
    }
    const std::string& folder = PictureFolder();
    CMarqueeList list;
    PictureList(list);
    list.Draw(folder, folder);
    const int loads_before = list.PictureLoads();
    int frames = 0;
    for (auto _ : state) {
        if (list.m_nTop + kRows >= kPictureFiles) {
            state.PauseTiming();
            list.m_nTop = 0;
            list.m_nSelection = 0;
            list.Draw(folder, folder);
            state.ResumeTiming();
        }
        list.MoveDown();
        list.Draw(folder, folder);
        ++frames;
        benchmark::DoNotOptimize(g_DxDisplay.m_pBack->Data());
    }
    state.counters["loads/frame"] =
        benchmark::Counter(static_cast<double>(list.PictureLoads() - loads_before) / std::max(frames, 1));
}

void BM_PictureListStill(benchmark::State& state) {
    if (!InitDisplay()) {
        state.SkipWithError("no back surface");
        return;
    }
    const std::string& folder = PictureFolder();
    CMarqueeList list;
    PictureList(list);
    list.m_nTop = 1000;
    list.Draw(folder, folder);
    const int loads_before = list.PictureLoads();
    for (auto _ : state) {
        list.Draw(folder, folder);
        benchmark::DoNotOptimize(g_DxDisplay.m_pBack->Data());
    }
    state.counters["loads"] = benchmark::Counter(static_cast<double>(list.PictureLoads() - loads_before));
}

// Every entry without a picture: each load takes the stand-by picture and writes the title on it.
void BM_PictureListScrollStandBy(benchmark::State& state) {
    if (!InitDisplay()) {
        state.SkipWithError("no back surface");
        return;
    }
    const std::string& folder = PictureFolder();
    CMarqueeList list;
    PictureList(list);
    list.m_strMissingPicture = GameKey(0);  // the stand-by picture, in the "layout folder"
    const std::string nowhere = folder + "none/";
    list.Draw(nowhere, folder);
    const int loads_before = list.PictureLoads();
    int frames = 0;
    for (auto _ : state) {
        if (list.m_nTop + list.m_nSelection >= kGames - 1) {
            list.m_nTop = 0;
            list.m_nSelection = 0;
        }
        list.MoveDown();
        list.Draw(nowhere, folder);
        ++frames;
        benchmark::DoNotOptimize(g_DxDisplay.m_pBack->Data());
    }
    state.counters["loads/frame"] =
        benchmark::Counter(static_cast<double>(list.PictureLoads() - loads_before) / std::max(frames, 1));
}

BENCHMARK(BM_TextListScroll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PictureListScroll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PictureListScrollStandBy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PictureListStill)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
