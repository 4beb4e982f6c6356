// What the objects of Scripting.FileSystemObject share: path text helpers, the mapping of file
// errors onto VBScript's numbers, file times as dates, and the factories of the File, Folder,
// Drive and TextStream objects (filesystem.cpp, drives.cpp, text_stream.cpp).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/files/files.h"
#include "platform/script/object.h"

namespace nivora::script::fso {

bool IsSep(char c);
// PATH without trailing separators (a drive root "C:\" keeps its own).
std::string StripTrailingSeps(std::string path);
// The last component of PATH ("" for a drive root).
std::string FileNamePart(const std::string& path);
// PATH without its last component; "" when it has none.
std::string ParentPart(const std::string& path);
// FOLDER and NAME joined by one backslash.
std::string JoinPath(const std::string& folder, const std::string& name);

// The native path of the existing entry of KIND at PATH; raises ERROR when there is none.
std::filesystem::path ExistingOr(const std::string& path, files::EntryKind kind, std::int32_t error);
// Raises 76 when the folder PATH would be created in does not exist.
void NeedParentFolder(const std::string& path);

// VBScript's number for a failed file operation: 76 Path not found, 58 File already exists,
// 70 Permission denied (also for anything without a closer number).
std::int32_t ErrorNumberOf(std::error_code ec);
[[noreturn]] void RaiseFor(std::error_code ec);

// A file time (seconds since 1970 UTC) as a local OLE date to the whole second, as the file objects
// answer their dates (a date read twice compares equal to itself).
double LocalDateOf(std::int64_t seconds);

// The read-only attribute: the owner may not write the file.
bool IsReadOnly(const std::filesystem::path& native);
// The file may not be replaced: it is read-only, or this process may not write it (another user's).
bool MayNotWrite(const std::filesystem::path& native);

enum class StreamFormat { Ansi, Unicode };
// The format argument of OpenTextFile and OpenAsTextStream: -1 Unicode; 0 and -2 (the system's
// default, ANSI here) ANSI.
StreamFormat FormatArg(const Value& v);

// A TextStream on PATH opened with MODE (1 read, 2 write, 8 append); CREATE makes a missing file.
// Raises 5 for another mode, 53/76 for a missing file or folder, 70 when it may not be read or
// written. A Unicode stream reads and writes UTF-16LE (see text_stream.cpp).
std::shared_ptr<Object> OpenTextStream(const std::string& path, int mode, bool create, StreamFormat format);
// CreateTextFile of the file system object and of a folder.
std::shared_ptr<Object> CreateTextFile(const std::string& path, bool overwrite, bool unicode);

// Where copying or moving FROM to DEST puts it: DEST, or FROM's name inside DEST when DEST ends
// with a separator.
std::string Destination(const std::string& from, const std::string& dest);
// Copy and move steps of the file system object and of File and Folder; they answer the path the
// entry went to. A copied file is written whole or not at all (an old file there stays as it was
// on failure); a copy may replace a file only with OVERWRITE and never a read-only one; a move
// never replaces anything. Errors: 53/76 for a missing source or destination folder, 58 for an
// existing destination, 70 otherwise.
std::string CopyEntry(const std::string& from, const std::string& dest, bool folder, bool overwrite);
std::string MoveEntry(const std::string& from, const std::string& dest, bool folder);
// Deletes the file or folder PATH; a read-only file only with FORCE (else 70).
void DeleteEntry(const std::string& path, bool folder, bool force);

// The File (FOLDER false) or Folder object of PATH; the entry need not exist.
std::shared_ptr<Object> MakeEntry(const std::string& path, bool folder);
// PATH made absolute against CURRENT (an absolute path, as WindowsFormOf gives the current folder)
// and rid of "." and ".." components, as GetAbsolutePathName answers it: a drive path in Windows form
// with backslashes ("c:\games\roms"), a path from the native root ("/tmp/x") in native form.
std::string AbsolutePathName(const std::string& path, const std::string& current);

// The Drive object of LETTER, and the Drives collection.
std::shared_ptr<Object> MakeDrive(char letter);
std::shared_ptr<Object> MakeDriveList();
// The drive letter (upper case) a path lies on: its own, else the drive whose folder holds its
// native form; 'C' when none does.
char DriveLetterOf(const std::string& path);
// The process's current folder in Windows form ("C:\games") when a drive's folder holds it, else
// the native path.
std::string WindowsFormOf(const std::filesystem::path& native);

}  // namespace nivora::script::fso
