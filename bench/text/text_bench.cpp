// A game list page: 12 rows of 30 characters drawn on a 1024 x 768 RGB565 back surface, the way the
// text lists draw every frame (one font for the list, asked for again on every row).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/text/font.h"
#include "platform/text/text_draw.h"
#include "platform/video/surface.h"

namespace {

using nivora::text::Font;
using nivora::text::FontSpec;

constexpr int kRows = 12;
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

std::vector<std::string> ListRows() {
    static const char* const kTitles[] = {"Pac-Man (Midway)", "Galaga '88", "Donkey Kong Jr.", "Street Fighter II",
                                          "Ms. Pac-Man", "Robotron: 2084", "Caf\xE9 Racer Deluxe", "Defender",
                                          "Joust 2 - Survival", "Bubble Bobble", "Tempest (rev 3)", "1942"};
    std::vector<std::string> rows;
    for (int i = 0; i < kRows; ++i) {
        std::string row = kTitles[i];
        while (row.size() < 30) row += ' ' + std::string(kTitles[(i + row.size()) % kRows]);
        row.resize(30);
        rows.push_back(row);
    }
    return rows;
}

// DrawTextInRect per row, font asked for by description each time (the cache answers).
void BM_ListPageByDescription(benchmark::State& state, unsigned flags, int escapement) {
    nivora::video::Surface back(kWidth, kHeight);
    const auto rows = ListRows();
    const int row_height = kHeight / 20;
    for (auto _ : state) {
        for (int i = 0; i < kRows; ++i) {
            const Font font = Font::Create(FontSpec{.height = row_height, .width = row_height / 2,
                                                    .escapement = escapement, .face = "Arial"});
            nivora::video::Rect r{50, 50 + i * row_height, kWidth - 50, 50 + (i + 1) * row_height};
            nivora::text::DrawTextInRect(back, font, rows[static_cast<std::size_t>(i)], r, flags, {0xFFFFFF});
        }
        benchmark::DoNotOptimize(back.Data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ListPageHeldFont(benchmark::State& state) {
    nivora::video::Surface back(kWidth, kHeight);
    const auto rows = ListRows();
    const int row_height = kHeight / 20;
    const Font font = Font::Create(FontSpec{.height = row_height, .face = "Courier New"});
    for (auto _ : state) {
        for (int i = 0; i < kRows; ++i) {
            nivora::text::DrawTextAt(back, font, 50, 50 + i * row_height, rows[static_cast<std::size_t>(i)], {0xFF0000});
        }
        benchmark::DoNotOptimize(back.Data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// A script's ticker: one long line moved two pixels to the left on every frame.
void BM_Ticker(benchmark::State& state) {
    nivora::video::Surface back(kWidth, kHeight);
    std::string ticker;
    while (ticker.size() < 400) ticker += "High score 1,000,000 by AAA - Insert coin - Free play on Fridays - ";
    const Font font = Font::Create(FontSpec{.height = 24, .face = "Verdana"});
    const int width = nivora::text::MeasureText(font, ticker).width;
    int x = kWidth;
    for (auto _ : state) {
        nivora::text::DrawTextAt(back, font, x, 700, ticker, {0x00FFFF});
        x = x - 2 < -width ? kWidth : x - 2;
        benchmark::DoNotOptimize(back.Data());
    }
}

void BM_MeasureRow(benchmark::State& state) {
    const auto rows = ListRows();
    const Font font = Font::Create(FontSpec{.height = 20, .face = "Arial"});
    for (auto _ : state) {
        for (const std::string& row : rows) benchmark::DoNotOptimize(nivora::text::MeasureText(font, row));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

}  // namespace

BENCHMARK_CAPTURE(BM_ListPageByDescription, left, nivora::text::format::kLeft, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ListPageByDescription, centred, nivora::text::format::kCenter, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ListPageByDescription, turned_45, nivora::text::format::kLeft | nivora::text::format::kNoClip, 450)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListPageHeldFont)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ticker)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasureRow)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
