// platform/files: drive folders, the path walk, existence, whole-file reads, atomic writes, file times.
#include "platform/files/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <limits>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/files/private/listing.h"
#include "platform/files/private/paths.h"
#include "platform/files/testing.h"

namespace nivora::files {
namespace {

constexpr bool IsSeparator(char c) { return c == '\\' || c == '/'; }
constexpr bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// ---- drive folders ------------------------------------------------------------------------------

struct DriveTable {
    std::mutex mutex;
    std::array<std::optional<std::string>, 26> folders;  // native, absolute, no trailing '/'
    std::array<bool, 26> settled{};                      // the environment was consulted or overridden
};

DriveTable& Drives() {
    static DriveTable table;
    return table;
}

// FOLDER made absolute and lexically normal, without a trailing '/' (except the root itself).
std::string NormalFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    if (ec) absolute = folder;
    std::string text = absolute.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

std::optional<std::size_t> DriveIndex(char letter) {
    if (!IsAsciiLetter(letter)) return std::nullopt;
    const char upper = (letter >= 'a') ? static_cast<char>(letter - 'a' + 'A') : letter;
    return static_cast<std::size_t>(upper - 'A');
}

std::string DriveFolder(std::size_t index) {
    DriveTable& table = Drives();
    std::lock_guard lock(table.mutex);
    if (!table.settled[index]) {
        table.settled[index] = true;
        const std::string name = std::string("NIVORA_DRIVE_") + static_cast<char>('A' + index);
        if (const char* value = std::getenv(name.c_str()); value != nullptr && *value != '\0') {
            table.folders[index] = NormalFolder(value);
        }
    }
    return table.folders[index].value_or("/");
}

// ---- the walk -----------------------------------------------------------------------------------

std::string Join(const std::string& folder, std::string_view name) {
    std::string out = folder;
    if (out.empty() || out.back() != '/') out += '/';
    out += name;
    return out;
}

std::string ParentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return path;
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string CurrentFolder() {
    std::error_code ec;
    std::string cwd = std::filesystem::current_path(ec).string();
    if (ec || cwd.empty()) return "/";
    return cwd;
}

struct Found {
    std::string name;
    struct stat st {};
};

std::optional<Found> StatIn(const std::string& folder, std::string_view name) {
    Found found{std::string(name), {}};
    if (::stat(Join(folder, name).c_str(), &found.st) != 0) return std::nullopt;
    return found;
}

// Finds NAME in the existing FOLDER (whose stat is FOLDER_ST) as Locate describes. Without a valid
// cached listing the exact name is asked of the disk first, so names written as on disk need no
// listing (and folders that may be entered but not read still work); with one, the listing tells
// whether the exact name is there.
std::optional<Found> LookUp(const std::string& folder, const struct stat& folder_st, std::string_view name,
                            EntryKind want) {
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    const auto fits = [want](const std::optional<Found>& found) {
        return found && detail::Fits(detail::KindOf(found->st), want);
    };
    auto listing = detail::CachedListing(folder, folder_st);
    const bool disk_first = !listing;
    std::optional<Found> exact;
    if (disk_first) {
        exact = StatIn(folder, name);
        if (fits(exact)) return exact;
        listing = detail::GetListing(folder, folder_st);
    }
    const std::span<const detail::ListingEntry> same = detail::EntriesNamed(*listing, ToUpperAscii(name));
    const auto is_exact = [name](const detail::ListingEntry& entry) { return entry.name == name; };
    if (!disk_first && std::any_of(same.begin(), same.end(), is_exact)) {
        exact = StatIn(folder, name);
        if (fits(exact)) return exact;
    }
    std::optional<Found> other_kind;
    for (const detail::ListingEntry& entry : same) {
        if (is_exact(entry)) continue;  // tried above
        std::optional<Found> candidate = StatIn(folder, entry.name);
        if (fits(candidate)) return candidate;
        if (!other_kind) other_kind = std::move(candidate);
    }
    return exact ? exact : other_kind;
}

}  // namespace

namespace detail {

Located Locate(std::string_view text, EntryKind want) {
    Located loc;
    std::string_view rest = text;
    bool rooted = true;  // ".." stops at a drive folder or the root, as it stops at a drive's root
    if (rest.size() >= 2 && IsAsciiLetter(rest[0]) && rest[1] == ':') {
        loc.native = DriveFolder(*DriveIndex(rest[0]));
        rest.remove_prefix(2);
    } else if (!rest.empty() && IsSeparator(rest.front())) {
        loc.native = "/";
    } else {
        loc.native = CurrentFolder();
        rooted = false;
    }

    std::vector<std::string_view> parts;
    for (std::size_t pos = 0; pos < rest.size();) {
        std::size_t end = pos;
        while (end < rest.size() && !IsSeparator(rest[end])) ++end;
        if (end > pos) parts.push_back(rest.substr(pos, end - pos));
        pos = end + 1;
    }
    loc.trailing_separator = !parts.empty() && IsSeparator(rest.back());
    if (loc.trailing_separator) want = EntryKind::Folder;

    std::size_t last_name = parts.size();  // the last component that is not "."
    for (std::size_t i = parts.size(); i-- > 0;) {
        if (parts[i] != ".") {
            last_name = i;
            break;
        }
    }

    struct Frame {
        std::size_t length;
        bool exists;
        struct stat st;
    };
    std::vector<Frame> frames;
    loc.exists = ::stat(loc.native.c_str(), &loc.st) == 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        if (part == ".") continue;
        if (part == "..") {
            if (!frames.empty()) {
                loc.native.resize(frames.back().length);
                loc.exists = frames.back().exists;
                loc.st = frames.back().st;
                frames.pop_back();
            } else if (!rooted) {
                loc.native = ParentOf(loc.native);
                loc.exists = ::stat(loc.native.c_str(), &loc.st) == 0;
            }
            continue;
        }
        frames.push_back({loc.native.size(), loc.exists, loc.st});
        std::optional<Found> found;
        if (loc.exists && S_ISDIR(loc.st.st_mode)) {
            found = LookUp(loc.native, loc.st, part, i == last_name ? want : EntryKind::Folder);
        }
        if (found) {
            loc.native = Join(loc.native, found->name);
            loc.st = found->st;
            loc.exists = true;
        } else {
            loc.native = Join(loc.native, part);
            loc.exists = false;
        }
    }
    return loc;
}

}  // namespace detail

void SetDriveFolder(char letter, const std::filesystem::path& folder) {
    const std::optional<std::size_t> index = DriveIndex(letter);
    if (!index) return;
    DriveTable& table = Drives();
    std::lock_guard lock(table.mutex);
    table.settled[*index] = true;
    if (folder.empty()) {
        table.folders[*index].reset();
    } else {
        table.folders[*index] = NormalFolder(folder);
    }
}

std::optional<std::filesystem::path> Resolve(std::string_view windows_path, EntryKind kind) {
    if (windows_path.empty()) return std::nullopt;
    const detail::Located loc = detail::Locate(windows_path, kind);
    if (!loc.exists) return std::nullopt;
    if (loc.trailing_separator && kind == EntryKind::File) return std::nullopt;
    const EntryKind wanted = loc.trailing_separator ? EntryKind::Folder : kind;
    if (!detail::Fits(detail::KindOf(loc.st), wanted)) return std::nullopt;
    return std::filesystem::path(loc.native);
}

std::filesystem::path ToNative(std::string_view windows_path) {
    return std::filesystem::path(detail::Locate(windows_path, EntryKind::Any).native);
}

bool FileExists(std::string_view windows_path) { return Resolve(windows_path, EntryKind::File).has_value(); }

bool FolderExists(std::string_view windows_path) {
    return Resolve(windows_path, EntryKind::Folder).has_value();
}

// ---- reading ------------------------------------------------------------------------------------

std::optional<std::string> ReadWholeFile(std::string_view windows_path) {
    return ReadWholeFile(windows_path, std::numeric_limits<std::size_t>::max());
}

std::optional<std::string> ReadWholeFile(std::string_view windows_path, std::size_t max_bytes) {
    const std::optional<std::filesystem::path> path = Resolve(windows_path, EntryKind::File);
    if (!path) return std::nullopt;
    // O_NONBLOCK: should the entry have become a FIFO since the walk, opening it must not hang.
    const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    const std::size_t size = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    if (size > max_bytes) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    bytes.resize(size);
    std::size_t used = 0;
    for (;;) {
        if (used > max_bytes) {
            ::close(fd);
            return std::nullopt;
        }
        // The file grew, or has no size: read on, a little past the most that may be taken.
        if (used == bytes.size()) {
            constexpr std::size_t kStep = 64 * 1024;
            const std::size_t room = max_bytes - used;
            bytes.resize(bytes.size() + (room >= kStep ? kStep : room + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    ::close(fd);
    bytes.resize(used);
    return bytes;
}

std::optional<std::vector<std::string>> ReadLines(std::string_view windows_path) {
    std::optional<std::string> bytes = ReadWholeFile(windows_path);
    if (!bytes) return std::nullopt;
    return SplitLines(*bytes);
}

// ---- writing ------------------------------------------------------------------------------------

namespace {

std::mutex g_fail_mutex;
std::optional<std::size_t> g_fail_after_bytes;

std::optional<std::size_t> FailAfterBytes() {
    std::lock_guard lock(g_fail_mutex);
    return g_fail_after_bytes;
}

// Writes all of BYTES to FD; false (errno set) on failure, including the test hook's simulated one.
bool WriteAll(int fd, std::string_view bytes) {
    const std::optional<std::size_t> limit = FailAfterBytes();
    std::size_t written = 0;
    while (written < bytes.size()) {
        std::size_t chunk = bytes.size() - written;
        if (limit) {
            if (written >= *limit) {
                errno = ENOSPC;
                return false;
            }
            chunk = std::min(chunk, *limit - written);
        }
        const ssize_t put = ::write(fd, bytes.data() + written, chunk);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        written += static_cast<std::size_t>(put);
    }
    return true;
}

// Temporary files are named "." + the target's name (at most 200 bytes of it) + ".tmp-" + 12 lower-case
// hexadecimal digits. The writer holds an exclusive lock on its temporary from creation to rename, so a
// temporary that nobody holds is one a killed write left behind.
constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempDigits = 12;

bool IsTemporaryName(std::string_view name) {
    if (name.size() < 1 + 1 + kTempMark.size() + kTempDigits || name[0] != '.') return false;
    const std::string_view digits = name.substr(name.size() - kTempDigits);
    if (digits.find_first_not_of("0123456789abcdef") != std::string_view::npos) return false;
    return name.substr(name.size() - kTempDigits - kTempMark.size(), kTempMark.size()) == kTempMark;
}

// Creates a new, empty temporary file next to NAME in FOLDER, locked; -1 on failure. Its name goes to
// TEMP.
int CreateTemporary(const std::string& folder, const std::string& name, std::string& temp) {
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937_64 random{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
    // Keep the temporary name inside NAME_MAX however long NAME is.
    const std::string stem = "." + name.substr(0, std::min<std::size_t>(name.size(), 200)) + std::string(kTempMark);
    static constexpr char kHex[] = "0123456789abcdef";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::uint64_t value = random() ^ counter.fetch_add(1);
        std::string suffix;
        for (std::size_t i = 0; i < kTempDigits; ++i, value >>= 4) suffix += kHex[value & 15];
        temp = Join(folder, stem + suffix);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // A lock taken by no one else cannot fail but for lack of support; the file is still ours.
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST) return fd;
    }
    return -1;
}

// Removes the temporary files of FOLDER that no writer holds: what writes killed before their rename
// left behind.
void RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const int dir_fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryName(entry->d_name)) continue;
        const int fd = ::openat(dir_fd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dir_fd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::mutex g_kill_mutex;
std::optional<int> g_renames_before_kill;

// True once the test hook's process has died: nothing more is done to the files.
bool Killed() {
    std::lock_guard lock(g_kill_mutex);
    return g_renames_before_kill && *g_renames_before_kill == 0;
}

// False when the test hook says the process dies before this rename.
bool RenameAllowed() {
    std::lock_guard lock(g_kill_mutex);
    if (!g_renames_before_kill) return true;
    if (*g_renames_before_kill == 0) return false;
    --*g_renames_before_kill;
    return true;
}

// One file written whole into its temporary and flushed, waiting to be renamed over its target.
class StagedFile {
public:
    StagedFile() = default;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile() { Abandon(); }

    // Writes BYTES into a temporary beside the file WINDOWS_PATH names; false (nothing left behind)
    // when it cannot.
    bool Stage(std::string_view windows_path, std::string_view bytes) {
        if (windows_path.empty()) return false;
        const detail::Located loc = detail::Locate(windows_path, EntryKind::File);
        if (loc.trailing_separator) return false;
        target_ = loc.native;

        // Write through a symbolic link to the file it names, so that the link stays a link.
        struct stat link_st {};
        if (::lstat(target_.c_str(), &link_st) == 0 && S_ISLNK(link_st.st_mode)) {
            char real[PATH_MAX];
            if (::realpath(target_.c_str(), real) != nullptr) target_ = real;
        }
        struct stat old {};
        const bool had_old = ::stat(target_.c_str(), &old) == 0;
        if (had_old && !S_ISREG(old.st_mode)) return false;

        const std::size_t slash = target_.rfind('/');
        if (slash == std::string::npos || slash + 1 == target_.size()) return false;
        folder_ = slash == 0 ? "/" : target_.substr(0, slash);
        const std::string name = target_.substr(slash + 1);
        struct stat folder_st {};
        if (::stat(folder_.c_str(), &folder_st) != 0 || !S_ISDIR(folder_st.st_mode)) return false;

        RemoveStaleTemporaries(folder_);
        fd_ = CreateTemporary(folder_, name, temp_);
        if (fd_ < 0) return false;
        bool ok = WriteAll(fd_, bytes);
        if (ok && had_old) {
            // Keep the old file's owner and permissions where the file system allows (chown first: it
            // clears set-id bits).
            if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
                [[maybe_unused]] const int ignored = ::fchown(fd_, old.st_uid, old.st_gid);
            }
            ::fchmod(fd_, old.st_mode & 07777);
        }
        ok = ok && ::fsync(fd_) == 0;
        if (!ok) Abandon();
        return ok;
    }

    // Renames the temporary over the target; false (the temporary removed) when that fails.
    bool Commit() {
        if (fd_ < 0) return false;
        if (!RenameAllowed()) {
            // The test hook's killed process: its temporary stays, and no one holds it any more.
            ::close(fd_);
            fd_ = -1;
            temp_.clear();
            return false;
        }
        const bool ok = ::rename(temp_.c_str(), target_.c_str()) == 0;
        // The lock goes with the descriptor, after the rename: until then the temporary is ours.
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        if (!ok) {
            ::unlink(temp_.c_str());
        } else {
            SyncFolder(folder_);
        }
        temp_.clear();
        detail::DropListing(folder_);
        return ok && closed;
    }

    const std::string& Target() const { return target_; }
    const std::string& Folder() const { return folder_; }

private:
    void Abandon() {
        if (fd_ < 0) return;
        if (!Killed()) ::unlink(temp_.c_str());
        ::close(fd_);
        fd_ = -1;
        temp_.clear();
        detail::DropListing(folder_);
    }

    std::string target_;
    std::string folder_;
    std::string temp_;
    int fd_ = -1;
};

}  // namespace

bool WriteFileAtomic(std::string_view windows_path, std::string_view bytes) {
    StagedFile file;
    return file.Stage(windows_path, bytes) && file.Commit();
}

bool WriteFileSetAtomic(std::span<const FileToWrite> set) {
    if (set.empty()) return true;
    std::vector<std::unique_ptr<StagedFile>> staged;
    staged.reserve(set.size());
    for (const FileToWrite& file : set) {
        staged.push_back(std::make_unique<StagedFile>());
        if (!staged.back()->Stage(file.windows_path, file.bytes)) return false;
    }
    // Every file is written: from here on the set is changed. The last file goes first, so that
    // until it is back the set is seen as incomplete.
    if (set.size() > 1) {
        const StagedFile& last = *staged.back();
        if (::unlink(last.Target().c_str()) != 0 && errno != ENOENT) return false;
        SyncFolder(last.Folder());
        detail::DropListing(last.Folder());
    }
    for (auto& file : staged)
        if (!file->Commit()) return false;
    return true;
}

namespace testing {

void FailWritesAfterBytes(std::optional<std::size_t> bytes) {
    std::lock_guard lock(g_fail_mutex);
    g_fail_after_bytes = bytes;
}

void KillWritesAfterRenames(std::optional<int> renames) {
    std::lock_guard lock(g_kill_mutex);
    g_renames_before_kill = renames;
}

std::size_t ListingReadCount() { return detail::ListingReads(); }

}  // namespace testing

// ---- file times ---------------------------------------------------------------------------------

std::optional<std::uint64_t> LastWriteTime(std::string_view windows_path) {
    if (windows_path.empty()) return std::nullopt;
    const detail::Located loc = detail::Locate(windows_path, EntryKind::Any);
    if (!loc.exists) return std::nullopt;
    // FILETIME counts 100 ns from 1601-01-01; the Unix epoch is 11644473600 s later.
    constexpr std::int64_t kEpochDifferenceS = 11644473600;
    const std::int64_t seconds = static_cast<std::int64_t>(loc.st.st_mtim.tv_sec) + kEpochDifferenceS;
    if (seconds < 0) return 0;
    return static_cast<std::uint64_t>(seconds) * 10'000'000u +
           static_cast<std::uint64_t>(loc.st.st_mtim.tv_nsec) / 100u;
}

}  // namespace nivora::files
