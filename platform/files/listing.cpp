// platform/files: the folder listing cache and ListFolder.
#include "platform/files/private/listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "platform/files/files.h"
#include "platform/files/private/paths.h"

namespace nivora::files::detail {
namespace {

// How far a folder's time stamps may lag behind the real time of the change they record. A listing is
// kept only when it was read at least this long after the folder's last change, since only then does any
// later change get a newer stamp; a folder changed more recently is read again at each use until then.
// Local Linux file systems stamp from the same coarse clock this module reads, to the nanosecond, so a
// small margin does; others (FAT keeps 2 s, network file systems take the server's time) get 2 s.
std::int64_t StampLagNs(const std::string& folder) {
    struct statfs fs {};
    if (::statfs(folder.c_str(), &fs) != 0) return 2'000'000'000;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x01021994:  // tmpfs
    case 0x58465342:  // xfs
    case 0x9123683E:  // btrfs
    case 0xF2F52010:  // f2fs
    case 0x2FC12FC1:  // zfs
    case 0x794C7630:  // overlayfs (stamps from the file system under it)
        return 1'000'000;
    default: return 2'000'000'000;
    }
}

// Above this many cached folders the cache starts again empty.
constexpr std::size_t kMaxCachedFolders = 1024;

std::int64_t Ns(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + static_cast<std::int64_t>(t.tv_nsec);
}

std::int64_t NowNs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return Ns(now);
}

struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t modified_ns = 0;
    std::int64_t changed_ns = 0;

    explicit Stamp(const struct stat& st)
        : device(st.st_dev), inode(st.st_ino), modified_ns(Ns(st.st_mtim)), changed_ns(Ns(st.st_ctim)) {}
    bool operator==(const Stamp&) const = default;
    std::int64_t Newest() const { return std::max(modified_ns, changed_ns); }
};

struct Cached {
    Stamp stamp;
    std::shared_ptr<const Listing> listing;
};

struct Cache {
    std::mutex mutex;
    std::unordered_map<std::string, Cached> folders;
    std::atomic<std::size_t> reads{0};
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

Kind KindAt(int folder_fd, const char* name) {
    struct stat st {};
    if (::fstatat(folder_fd, name, &st, 0) != 0) return Kind::Other;  // e.g. a dangling link
    return KindOf(st);
}

// Reads FOLDER from disk; STAMP_LAG_NS receives its file system's StampLagNs.
std::shared_ptr<const Listing> ReadListing(const std::string& folder, std::int64_t& stamp_lag_ns) {
    auto listing = std::make_shared<Listing>();
    TheCache().reads.fetch_add(1, std::memory_order_relaxed);
    stamp_lag_ns = StampLagNs(folder);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return listing;
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        ::close(fd);
        return listing;
    }
    for (;;) {
        errno = 0;
        const dirent* item = ::readdir(dir);
        if (item == nullptr) break;
        const char* name = item->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        ListingEntry entry;
        entry.name = name;
        entry.upper = ToUpperAscii(entry.name);
        switch (item->d_type) {
        case DT_REG: entry.kind = Kind::File; break;
        case DT_DIR: entry.kind = Kind::Folder; break;
        case DT_LNK:
        case DT_UNKNOWN: entry.kind = KindAt(fd, name); break;
        default: entry.kind = Kind::Other; break;
        }
        listing->entries.push_back(std::move(entry));
    }
    listing->readable = errno == 0;
    ::closedir(dir);

    std::sort(listing->entries.begin(), listing->entries.end(),
              [](const ListingEntry& a, const ListingEntry& b) {
                  return a.upper != b.upper ? a.upper < b.upper : a.name < b.name;
              });
    listing->first_by_upper.reserve(listing->entries.size());
    for (std::size_t i = 0; i < listing->entries.size(); ++i) {
        listing->first_by_upper.emplace(listing->entries[i].upper, i);  // keeps the first of equals
    }
    return listing;
}

}  // namespace

Kind KindOf(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return Kind::File;
    if (S_ISDIR(st.st_mode)) return Kind::Folder;
    return Kind::Other;
}

std::span<const ListingEntry> EntriesNamed(const Listing& listing, std::string_view upper) {
    const auto first = listing.first_by_upper.find(upper);
    if (first == listing.first_by_upper.end()) return {};
    std::size_t end = first->second;
    while (end < listing.entries.size() && listing.entries[end].upper == upper) ++end;
    return std::span(listing.entries).subspan(first->second, end - first->second);
}

std::shared_ptr<const Listing> CachedListing(const std::string& folder, const struct stat& folder_stat) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    const auto it = cache.folders.find(folder);
    if (it != cache.folders.end() && it->second.stamp == Stamp(folder_stat)) return it->second.listing;
    return nullptr;
}

std::shared_ptr<const Listing> GetListing(const std::string& folder, const struct stat& folder_stat) {
    if (auto cached = CachedListing(folder, folder_stat)) return cached;
    const Stamp stamp(folder_stat);
    Cache& cache = TheCache();
    // Read outside the lock: a big folder takes a while and other folders need not wait.
    const std::int64_t started_ns = NowNs();
    std::int64_t stamp_lag_ns = 0;
    std::shared_ptr<const Listing> listing = ReadListing(folder, stamp_lag_ns);
    std::lock_guard lock(cache.mutex);
    if (listing->readable && started_ns - stamp.Newest() >= stamp_lag_ns) {
        if (cache.folders.size() >= kMaxCachedFolders) cache.folders.clear();
        cache.folders.insert_or_assign(folder, Cached{stamp, listing});
    } else {
        // Unreadable, or changed too recently for its stamps to be trusted: read again next time.
        cache.folders.erase(folder);
    }
    return listing;
}

void DropListing(const std::string& folder) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.folders.erase(folder);
}

std::size_t ListingReads() { return TheCache().reads.load(std::memory_order_relaxed); }

}  // namespace nivora::files::detail

namespace nivora::files {

void ClearListingCache() {
    detail::Cache& cache = detail::TheCache();
    std::lock_guard lock(cache.mutex);
    cache.folders.clear();
}

std::vector<std::string> ListFolder(std::string_view windows_folder, std::string_view pattern, EntryKind kind) {
    std::vector<std::string> names;
    if (windows_folder.empty()) return names;
    const detail::Located loc = detail::Locate(windows_folder, EntryKind::Folder);
    if (!loc.exists || !S_ISDIR(loc.st.st_mode)) return names;
    const auto listing = detail::GetListing(loc.native, loc.st);
    const std::string upper_pattern = ToUpperAscii(pattern);
    for (const detail::ListingEntry& entry : listing->entries) {
        if (detail::Fits(entry.kind, kind) && WildcardMatch(upper_pattern, entry.upper)) {
            names.push_back(entry.name);
        }
    }
    return names;
}

}  // namespace nivora::files
