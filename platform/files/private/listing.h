// Internal: the per-folder listing cache behind case-insensitive lookup and ListFolder.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nivora::files::detail {

enum class Kind { File, Folder, Other };

// The kind of the entry a stat result describes (symbolic links already followed).
Kind KindOf(const struct stat& st);

struct ListingEntry {
    std::string name;   // as on disk
    std::string upper;  // ASCII-upper-cased name
    Kind kind = Kind::Other;
};

// One folder's entries in NTFS order (ties between names equal but for case broken by byte order),
// "." and ".." left out.
struct Listing {
    bool readable = false;  // the whole folder could be read; an unreadable one is never cached
    std::vector<ListingEntry> entries;
    // Upper-cased name -> index of its first entry; entries with the same upper-cased name follow it.
    std::unordered_map<std::string_view, std::size_t> first_by_upper;
};

// The entries of LISTING whose upper-cased name is UPPER, in listing order (empty when there are none).
std::span<const ListingEntry> EntriesNamed(const Listing& listing, std::string_view upper);

// The listing of the native FOLDER whose current stat is FOLDER_STAT (taken by the caller just before).
// A cached listing is used while the folder's device, inode, change time and modification time (to the
// nanosecond) are those seen when it was read; otherwise the folder is read again. A folder changed too
// recently for its stamps to tell a later change apart is not cached, nor is one that could not be read
// (it gives what could be read: nothing, when it cannot be opened).
std::shared_ptr<const Listing> GetListing(const std::string& folder, const struct stat& folder_stat);

// The cached listing of FOLDER when it is still valid as GetListing checks it; nullptr otherwise (the
// folder is not read).
std::shared_ptr<const Listing> CachedListing(const std::string& folder, const struct stat& folder_stat);

// Forgets the cached listing of the native FOLDER.
void DropListing(const std::string& folder);

// How many times a folder has been read from disk (tests check the cache through it).
std::size_t ListingReads();

}  // namespace nivora::files::detail
