// A 40,000-line display-name file: loading it and looking up every key.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "frontend/core/key_value_table.h"

namespace {

std::string MakeTitleFile(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += "game" + std::to_string(i) + "   \"Game Title Number " + std::to_string(i) + " (1983)\"\r\n";
    return text;
}

void BM_LoadTitleFile(benchmark::State& state) {
    const std::string text = MakeTitleFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CKeyValueTable table;
        table.ParseQuoted(text);
        benchmark::DoNotOptimize(table.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadTitleFile)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_LookupEveryKey(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    CKeyValueTable table;
    table.ParseQuoted(MakeTitleFile(lines));
    std::vector<std::string> keys;
    for (int i = 0; i < lines; ++i) keys.push_back("game" + std::to_string(i));
    for (auto _ : state) {
        std::size_t total = 0;
        for (const auto& key : keys) total += table.Lookup(key).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_LookupEveryKey)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
