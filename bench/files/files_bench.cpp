// platform/files at cabinet size: one folder of 40,000 ROMs, looked up by names whose case differs from
// the disk's, and listed with a pattern. The folder is made in a temporary directory at start.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/files.h"

namespace {

namespace fs = std::filesystem;
namespace files = nivora::files;

constexpr int kRoms = 40000;

// Name I on disk, in mixed case; half are .zip, a quarter .7z, a quarter .cfg.
std::string DiskName(int i) {
    static const char* const kExtensions[4] = {".Zip", ".7z", ".ZIP", ".Cfg"};
    return "Rom" + std::to_string(i) + "Game" + kExtensions[i % 4];
}

class RomFolder {
public:
    RomFolder() {
        std::string templ = (fs::temp_directory_path() / "nivora-bench-XXXXXX").string();
        if (::mkdtemp(templ.data()) == nullptr) std::abort();
        root_ = templ;
        fs::create_directories(root_ / "Roms");
        for (int i = 0; i < kRoms; ++i) {
            const int fd = ::open((root_ / "Roms" / DiskName(i)).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0) std::abort();
            ::close(fd);
        }
        files::SetDriveFolder('C', root_);
        // Let the folder's stamps settle: a listing read in the tick of its last change is not kept.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ~RomFolder() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    RomFolder(const RomFolder&) = delete;
    RomFolder& operator=(const RomFolder&) = delete;

private:
    fs::path root_;
};

RomFolder& Roms() {
    static RomFolder folder;
    return folder;
}

// Resolves every ROM through a name in lower case (as the front end builds them), so every lookup
// misses the exact name and goes through the cached listing.
void BM_ResolveCaseMismatched(benchmark::State& state) {
    Roms();
    std::vector<std::string> paths;
    paths.reserve(kRoms);
    for (int i = 0; i < kRoms; ++i) paths.push_back("C:\\roms\\" + files::ToLowerAscii(DiskName(i)));
    for (auto _ : state) {
        int found = 0;
        for (const std::string& path : paths) found += files::FileExists(path) ? 1 : 0;
        if (found != kRoms) state.SkipWithError("a ROM was not found");
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * kRoms);
}
BENCHMARK(BM_ResolveCaseMismatched)->Unit(benchmark::kMillisecond);

// Lists the folder with a pattern, from the cache.
void BM_ListFolderPattern(benchmark::State& state) {
    Roms();
    for (auto _ : state) {
        const std::vector<std::string> zips = files::ListFolder("C:\\ROMS", "*.zip");
        if (zips.size() != kRoms / 2) state.SkipWithError("wrong number of .zip files");
        benchmark::DoNotOptimize(zips.data());
    }
    state.SetItemsProcessed(state.iterations() * kRoms);
}
BENCHMARK(BM_ListFolderPattern)->Unit(benchmark::kMillisecond);

// Lists the folder with a pattern after dropping the cache, so each run reads the folder from disk.
void BM_ListFolderPatternUncached(benchmark::State& state) {
    Roms();
    for (auto _ : state) {
        files::ClearListingCache();
        const std::vector<std::string> zips = files::ListFolder("C:\\ROMS", "*.zip");
        if (zips.size() != kRoms / 2) state.SkipWithError("wrong number of .zip files");
        benchmark::DoNotOptimize(zips.data());
    }
    state.SetItemsProcessed(state.iterations() * kRoms);
}
BENCHMARK(BM_ListFolderPatternUncached)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
