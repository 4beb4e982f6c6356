// platform/files: drive folders, the path walk, existence, whole-file reads, atomic writes, file times.
#include "platform/files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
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
    std::string bytes;
    bytes.resize(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() + 64 * 1024);  // the file grew, or no size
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

// Creates a new, empty temporary file next to NAME in FOLDER; -1 on failure. Its name goes to TEMP.
int CreateTemporary(const std::string& folder, const std::string& name, std::string& temp) {
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937_64 random{std::random_device{}() ^ static_cast<std::uint64_t>(::getpid())};
    // Keep the temporary name inside NAME_MAX however long NAME is.
    const std::string stem = "." + name.substr(0, std::min<std::size_t>(name.size(), 200)) + ".tmp-";
    static constexpr char kHex[] = "0123456789abcdef";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::uint64_t value = random() ^ counter.fetch_add(1);
        std::string suffix;
        for (int i = 0; i < 12; ++i, value >>= 4) suffix += kHex[value & 15];
        temp = Join(folder, stem + suffix);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomic(std::string_view windows_path, std::string_view bytes) {
    if (windows_path.empty()) return false;
    const detail::Located loc = detail::Locate(windows_path, EntryKind::File);
    if (loc.trailing_separator) return false;
    std::string target = loc.native;

    // Write through a symbolic link to the file it names, so that the link stays a link.
    struct stat link_st {};
    if (::lstat(target.c_str(), &link_st) == 0 && S_ISLNK(link_st.st_mode)) {
        char real[PATH_MAX];
        if (::realpath(target.c_str(), real) != nullptr) target = real;
    }
    struct stat old {};
    const bool had_old = ::stat(target.c_str(), &old) == 0;
    if (had_old && !S_ISREG(old.st_mode)) return false;

    const std::size_t slash = target.rfind('/');
    if (slash == std::string::npos || slash + 1 == target.size()) return false;
    const std::string folder = slash == 0 ? "/" : target.substr(0, slash);
    const std::string name = target.substr(slash + 1);
    struct stat folder_st {};
    if (::stat(folder.c_str(), &folder_st) != 0 || !S_ISDIR(folder_st.st_mode)) return false;

    std::string temp;
    const int fd = CreateTemporary(folder, name, temp);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes);
    if (ok && had_old) {
        // Keep the old file's owner and permissions where the file system allows (chown first: it
        // clears set-id bits).
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
        }
        ::fchmod(fd, old.st_mode & 07777);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (ok) {
        SyncFolder(folder);
    } else {
        ::unlink(temp.c_str());
    }
    detail::DropListing(folder);
    return ok;
}

namespace testing {

void FailWritesAfterBytes(std::optional<std::size_t> bytes) {
    std::lock_guard lock(g_fail_mutex);
    g_fail_after_bytes = bytes;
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
