// Launch and return latency with real processes: from the start key to the emulator's process
// start (posix_spawn returned, and the emulator's own first command ran), and from the emulator's
// end to the end of the return sequence on the UI thread (after which the frame step presents the
// next frame at once). The stand-in emulator is a small shell script in a temporary folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "frontend/core/config_activation.h"
#include "frontend/core/config_loading.h"
#include "frontend/core/external_commands.h"
#include "frontend/core/front_end_config.h"
#include "frontend/core/front_end_state.h"
#include "frontend/core/game_launch.h"
#include "frontend/core/list_navigation.h"
#include "frontend/core/startup.h"
#include "frontend/lists/game_list.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/list_widget.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::int64_t RealtimeNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class OneRowList : public IListWidget {
public:
    void RemoveAll() override {}
    void AddItem(const std::string&, const std::string&) override {}
    int GetCount() const override { return 1; }
    int GetSelectedRow() const override { return 0; }
    void SetSelectedRow(int) override {}
    int GetTop() const override { return 0; }
    void SetTop(int) override {}
    bool IsSelectionFixed() const override { return false; }
    std::string GetSelectedKey() const override { return "pacman.png"; }
};

class QuietHost : public ILaunchHost, public INavigationHost, public IUiWait {
public:
    std::mutex mutex;
    std::condition_variable cv;
    bool ended = false;
    OneRowList list;

    void ShowRunError(const std::string&, const std::string&) override {}
    void StopBackgroundMusic() override {}
    void StopAllVideoStreams() override {}
    void StopSelectionVideos() override {}
    void StopBackgroundAndFullScreenVideo() override {}
    void PlayJukeboxFile(const std::string&, bool) override {}
    void PlayUiSound(const std::string&) override {}
    void ShowLoadingScreen(unsigned) override {}
    void ShowPleaseWait() override {}
    void ApplyGameLedProfile(const std::string&) override {}
    void ApplyFrontEndLedMode() override {}
    void RaisePluginRunGame() override {}
    void RaisePluginBackToNivora() override {}
    void UnacquireMouse() override {}
    bool ApplyPrefixFilter() override { return false; }
    void SaveListPos(const std::string&) override {}
    void LoadListPos() override {}
    EntryConfigResult LoadEntryOriginConfig(const std::string&) override { return EntryConfigResult::NotEnhanced; }
    int ActivateConfiguration(const std::string&) override { return 1; }
    void StartSession() override {}
    void SetAttractTimer(std::uint32_t) override {}
    void KillAttractTimerSoon() override {}
    void NotifyGameEnded() override {
        std::lock_guard lock(mutex);
        ended = true;
        cv.notify_all();
    }
    void ReinitDisplayIfReleased() override {}
    void RestartMusic() override {}
    bool WindowedAndReady() override { return false; }
    void RestartSessionAfterGame() override {}
    void ForgetLoadedMedia() override {}
    int Random(int low, int) override { return low; }
    void SleepMs(unsigned) override {}
    bool KeepWaiting() override { return true; }
    void WaitDone() override {}

    IListWidget* MarqueeList() override { return nullptr; }
    IListWidget* TextList() override { return &list; }
    int VisibleRows(const IListWidget&) override { return 1; }
    std::string TitleAt(const IListWidget&, int) override { return "Pacman"; }
    void FilterCursorDown() override {}
    void FilterCursorUp() override {}
    void FilterCursorRight() override {}
    void FilterCursorLeft() override {}
    void FilterEntryStep() override {}
    void ApplyContainsFilter() override {}
    void AllLedOff() override {}
    void PublishListStateToPlugins() override {}
    void NotifyListItemChanged() override {}
    bool WriteUserListFile(const std::string&) override { return true; }
    void StopGameMediaVideos() override {}
    bool FullScreenVideoPlaying() override { return false; }
    void StopFullScreenVideo() override {}
    bool FileExists(const std::string&) override { return false; }
    void ReadLayoutFile(const std::string&) override {}
    void LoadItemLayout(bool) override {}

    void WaitEnded() {
        std::unique_lock lock(mutex);
        cv.wait(lock, [&] { return ended; });
        ended = false;
    }
};

class NoKeys : public IGameKeys {
public:
    bool IsCreditKeyPressed() override { return false; }
    bool IsEscapePressed() override { return false; }
    int GetKey5Count() override { return 0; }
    int GetKey6Count() override { return 0; }
    void ResetKeyCount() override {}
};

struct Bench {
    fs::path folder = fs::temp_directory_path() / ("nivora-launch-bench-" + std::to_string(::getpid()));
    QuietHost host;
    NoKeys keys;
    nivora::process::SpawnLauncher spawner;
    CExternalCommands commands{spawner, host, host};
    CListNavigation navigation{host};
    CGameLauncher launcher{host, keys, spawner, commands, navigation};

    Bench() {
        fs::create_directories(folder);
        // Notes the time it starts, waits for "go", notes the time it ends.
        std::ofstream(folder / "emu.sh") << "#!/bin/sh\n"
                                            "date +%s%N > started\n"
                                            "while [ ! -f go ]; do sleep 0.001; done\n"
                                            "rm -f go\n"
                                            "date +%s%N > ended\n";
        fs::permissions(folder / "emu.sh", fs::perms::owner_all);
        g_Config = CFrontEndConfig("Nivora.cfg");
        g_Config.SetDefaults();
        g_Config.m_strEmulatorExe = folder.string() + "\\emu.sh";
        g_Config.m_strRomDir = "roms\\";
        g_GameList.Clear();
        g_GameList.Add("pacman", "zip");
        g_bMarqueeListMode = false;
        g_bTextListMode = true;
        g_bShowingStartWindow = false;
        g_bLaunchAllowed = true;
        g_bPreviewMode = false;
        g_strListPosConfigName = "bench";
    }
    ~Bench() {
        launcher.Shutdown();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    std::int64_t ReadNs(const char* name) {
        for (;;) {
            std::ifstream in(folder / name);
            std::int64_t ns = 0;
            if (in >> ns) return ns;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
};

// The start key to the process: RunSelectedItem until the spawn returned.
void BM_StartKeyToProcessCreated(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        b.launcher.RunSelectedItem();
        const auto t1 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        if (!b.launcher.GameInProgress()) state.SkipWithError("no launch");
        std::ofstream(b.folder / "go");
        b.host.WaitEnded();
        b.launcher.ReturnFromGame(true);
        fs::remove(b.folder / "started");
        fs::remove(b.folder / "ended");
    }
}
BENCHMARK(BM_StartKeyToProcessCreated)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// The start key to the emulator's own first command.
void BM_StartKeyToEmulatorRunning(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        const std::int64_t t0 = RealtimeNs();
        b.launcher.RunSelectedItem();
        const std::int64_t started = b.ReadNs("started");
        state.SetIterationTime(static_cast<double>(started - t0) / 1e9);
        std::ofstream(b.folder / "go");
        b.host.WaitEnded();
        b.launcher.ReturnFromGame(true);
        fs::remove(b.folder / "started");
        fs::remove(b.folder / "ended");
    }
}
BENCHMARK(BM_StartKeyToEmulatorRunning)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// The emulator's last command to the end of the return sequence on the UI thread.
void BM_EmulatorEndToReturnDone(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        b.launcher.RunSelectedItem();
        b.ReadNs("started");
        std::ofstream(b.folder / "go");
        b.host.WaitEnded();
        b.launcher.ReturnFromGame(true);
        const std::int64_t done = RealtimeNs();
        const std::int64_t ended = b.ReadNs("ended");
        state.SetIterationTime(static_cast<double>(done - ended) / 1e9);
        fs::remove(b.folder / "started");
        fs::remove(b.folder / "ended");
    }
}
BENCHMARK(BM_EmulatorEndToReturnDone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
