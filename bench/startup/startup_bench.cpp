// Start-up to the first presented frame of the real program: each iteration starts the nivora
// program file (a new process, as a cabinet starts it) on a cabinet with a 40,000-game list that is
// already cached, under SDL's offscreen driver, and times it from the start to the program's
// "#FRAME FIRST" trace line on its standard error; the program is then ended (SIGTERM).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

extern char** environ;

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

// Starts the program and waits (up to 30 s) for its first presented frame; the seconds it took,
// or nothing when it never came. The program is ended either way.
std::optional<double> StartToFirstFrame() {
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char program[] = NIVORA_PROGRAM_FILE;
    char* argv[] = {program, nullptr};
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const bool spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::optional<double> seconds;
    std::string seen;
    while (spawned && !seconds) {
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 30000) <= 0) break;
        char buffer[4096];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        seen.append(buffer, static_cast<std::size_t>(n));
        if (seen.find("#FRAME FIRST ") != std::string::npos)
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (seen.size() > 65536) seen.erase(0, seen.size() - 64);  // keep the tail: a line may straddle
    }
    if (spawned) {
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    ::close(out[0]);
    return seconds;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    const fs::path cabinet = MakeCabinet();
    ::setenv("NIVORA_HOME", cabinet.c_str(), 1);
    ::setenv("NIVORA_TRACE", "stderr", 1);
    ::setenv("NIVORA_KEYTRAP", "none", 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!StartToFirstFrame()) {  // the first start builds and writes the list cache
        state.SkipWithError("the program showed no first frame");
        return;
    }
    for (auto _ : state) {
        const auto seconds = StartToFirstFrame();
        if (!seconds) {
            state.SkipWithError("the program showed no first frame");
            break;
        }
        state.SetIterationTime(*seconds);
    }
    fs::remove_all(cabinet);
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
