// platform/files: the file system as the cabinet's files expect it.
//
// Stands in for the Windows file calls (CreateFile, FindFirstFile patterns, GetFileAttributes,
// file times, the current folder). Paths in settings and lists are Windows-form text and stay text;
// only this module turns them into native paths:
//   - both '\' and '/' separate components, doubled separators fold into one;
//   - a drive letter ("C:\...") maps to a native folder (default "/", see SetDriveFolder);
//   - a relative path is relative to the process's current folder (the program folder at run time);
//   - each component is matched exactly first, then without regard to ASCII case through a cached
//     listing of its folder (the cache is checked against the folder's change time and dropped for
//     folders this module writes into).
// In detail:
//   - "C:name" (no separator after the colon) is read as "C:\name";
//   - a path that starts with a separator ("\Games", "/home/cab") starts at the native root, so native
//     absolute paths pass through unchanged;
//   - "." is skipped and ".." goes up one component by text, as on Windows; it never leaves the drive
//     folder or the root (a relative path may go above the current folder);
//   - a trailing separator names a folder;
//   - among the entries of a folder that match a component, the one written exactly comes first, then
//     the others in NTFS order (names equal but for case in byte order); the first of the kind asked for
//     is taken (a folder for every component but the last), else the first of another kind.
// "Exists" means a regular file unless a folder is asked for. Listings come back in the order NTFS
// gives: ordinal compare of the ASCII-upper-cased names. Bytes are kept as bytes (Windows-1252).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nivora::files {

enum class EntryKind { File, Folder, Any };

// Maps drive LETTER (any case) to a native folder. Without a mapping every drive is "/".
// The environment variable NIVORA_DRIVE_<LETTER> (e.g. NIVORA_DRIVE_C=/srv/cabinet) sets a mapping
// at first use.
void SetDriveFolder(char letter, const std::filesystem::path& folder);

// The native path of an existing entry of KIND named by WINDOWS_PATH, components matched as above;
// nullopt when there is none or the text is empty.
std::optional<std::filesystem::path> Resolve(std::string_view windows_path, EntryKind kind = EntryKind::Any);

// The native path where WINDOWS_PATH lives or would be created: the longest existing prefix is
// resolved as Resolve does, the remaining components are kept as written. Never fails ("" gives the
// current folder).
std::filesystem::path ToNative(std::string_view windows_path);

// True when WINDOWS_PATH names the same place whatever the current folder is: it starts with a drive
// letter and ":" ("C:\Mame", "c:roms") or with a separator ("\Games", "/home/cab"). Everything else
// is relative (to the program folder, where the programs run).
bool IsAbsolutePath(std::string_view windows_path);

// A regular file (not a folder) exists at the path.
bool FileExists(std::string_view windows_path);
// A folder exists at the path.
bool FolderExists(std::string_view windows_path);

// The whole file as bytes; nullopt when it is not an existing regular file or cannot be read.
std::optional<std::string> ReadWholeFile(std::string_view windows_path);
// The same, and nullopt for a file of more than MAX_BYTES bytes (found out before it is read).
std::optional<std::string> ReadWholeFile(std::string_view windows_path, std::size_t max_bytes);

// Splits BYTES into lines. A line ends at CR LF, LF or a lone CR; the end characters are not part of
// the line. A last line without an end is kept; a final line end does not add an empty line; an empty
// input gives no line.
std::vector<std::string> SplitLines(std::string_view bytes);
// Calls FN with each line of BYTES, split as SplitLines does, without copying them.
void ForEachLine(std::string_view bytes, const std::function<void(std::string_view line)>& fn);

// Reads the file and splits it as SplitLines does; nullopt when ReadWholeFile fails.
std::optional<std::vector<std::string>> ReadLines(std::string_view windows_path);

// Writes BYTES to the path as a whole: into a temporary file in the same folder, flushed, then renamed
// over the old file. On any failure the old file is left as it was, the temporary file is removed and
// the result is false. The folder must exist. An existing file keeps its permissions (and its owner
// where the process may set it); a symbolic link is written through, so it stays a link.
// Any write into a folder first removes the temporary files there that a killed write left behind
// (".NAME.tmp-" and 12 hexadecimal digits, held by no writer).
bool WriteFileAtomic(std::string_view windows_path, std::string_view bytes);

struct FileToWrite {
    std::string_view windows_path;
    std::string_view bytes;
};
// Writes files that belong together (and are only good together), each as WriteFileAtomic does, so
// that a crash at any moment leaves the old set, the new set, or a set without its last file. The last
// file is the one that makes the set valid for its readers: every file is written to its temporary
// first (a failure there changes nothing); then the last file is removed, the others are renamed over
// their targets in order and the last file is renamed last. False on any failure.
bool WriteFileSetAtomic(std::span<const FileToWrite> set);

// Names (not paths) of the entries of FOLDER matching the wildcard PATTERN ('*' any run, '?' one
// byte, compared without regard to ASCII case; "*.*" and "*" match every name), in NTFS order. As on
// Windows, a pattern ending in ".*" also matches names with nothing after the part before it
// ("GAME.*" matches "GAME"); this is what makes "*.*" match names without a dot.
// KIND filters files or folders; "." and ".." are never listed. An unreadable or missing folder gives
// an empty list.
std::vector<std::string> ListFolder(std::string_view windows_folder, std::string_view pattern,
                                    EntryKind kind = EntryKind::File);

// Matches NAME against a wildcard PATTERN as ListFolder does.
bool WildcardMatch(std::string_view pattern, std::string_view name);

// NTFS order: true when A sorts before B (ordinal compare of the ASCII-upper-cased names).
bool NtfsLess(std::string_view a, std::string_view b);

// Last write time of a file or folder in Windows FILETIME units (100 ns since 1601-01-01);
// nullopt when the entry does not exist.
std::optional<std::uint64_t> LastWriteTime(std::string_view windows_path);

// ASCII-only case folding of a byte string (bytes above 0x7F are left alone).
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);

// Drops every cached folder listing (tests that change a tree behind the module's back call it).
void ClearListingCache();

}  // namespace nivora::files
