// The game list editor on a ROM folder of 40,000 files: opening it (scan, sort, both lists filled)
// and a filtered transfer of 4,000 of them, through the dialog itself on Qt's offscreen platform.
// The listings of the files module are cached between openings; the cold case drops them first.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/files.h"
#include "studio/main/ui/game_list_dlg.h"

namespace {

constexpr int kRoms = 40000;

class SilentPrompts final : public nivora::studio::Prompts {
  public:
    void Message(std::string_view) override {}
    bool Confirm(std::string_view) override { return true; }
};

// A program folder with the ROM folder, a screen and a filter naming every tenth ROM.
const std::filesystem::path& Cabinet() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("nivora-studio-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d / "roms");
        std::filesystem::create_directories(d / "projects" / "filters");
        std::ofstream filter(d / "projects" / "filters" / "Tenth.fil", std::ios::binary);
        for (int i = 0; i < kRoms; ++i) {
            const std::string name = "game" + std::to_string(i);
            std::ofstream(d / "roms" / (name + ".zip"));
            if (i % 10 == 0) filter << name << "\r\n";
        }
        std::ofstream(d / "S.LIST.CFG", std::ios::binary) << "ROMDIR=" << (d / "roms").string() << "\r\nROMEXTENSION=zip\r\n";
        return d;
    }();
    return dir;
}

QApplication& App() {
    static int argc = 1;
    static char name[] = "studio_bench";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

void BM_GameListEditorOpens(benchmark::State& state) {
    App();
    SilentPrompts prompts;
    TGameListDlg dlg(prompts);
    const std::string dir = Cabinet().string();
    dlg.Setup({"S.LIST.CFG", "S", dir, dir});
    for (auto _ : state) {
        if (!dlg.FormShow()) state.SkipWithError("no ROM folder");
        benchmark::DoNotOptimize(dlg.Model().Roms().size());
    }
}
BENCHMARK(BM_GameListEditorOpens)->Unit(benchmark::kMillisecond);

// The same with the folder listings read afresh each time, as at the first opening.
void BM_GameListEditorOpensCold(benchmark::State& state) {
    App();
    SilentPrompts prompts;
    TGameListDlg dlg(prompts);
    const std::string dir = Cabinet().string();
    dlg.Setup({"S.LIST.CFG", "S", dir, dir});
    for (auto _ : state) {
        nivora::files::ClearListingCache();
        if (!dlg.FormShow()) state.SkipWithError("no ROM folder");
        benchmark::DoNotOptimize(dlg.Model().Roms().size());
    }
}
BENCHMARK(BM_GameListEditorOpensCold)->Unit(benchmark::kMillisecond);

void BM_GameListEditorOpensAndFilters(benchmark::State& state) {
    App();
    SilentPrompts prompts;
    TGameListDlg dlg(prompts);
    const std::string dir = Cabinet().string();
    dlg.Setup({"S.LIST.CFG", "S", dir, dir});
    for (auto _ : state) {
        dlg.FormShow();
        dlg.ComboBoxFilter->setCurrentText("Tenth");
        dlg.BtAddAllClick();
        if (dlg.Model().Games().size() != kRoms / 10) state.SkipWithError("filter moved the wrong rows");
    }
}
BENCHMARK(BM_GameListEditorOpensAndFilters)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::filesystem::remove_all(Cabinet());
    benchmark::Shutdown();
    return 0;
}
