// Configuration files as the studio edits them: lines of key, "=" and value.
//
// A line's key is the text before its first "="; a line without "=" has no key. Keys compare without
// regard to (ASCII) case and nothing is trimmed, so "KEY = v" has the key "KEY " and never matches
// "KEY". The first matching line wins. Reading accepts CR LF, LF or CR; saving writes CR LF after every
// line and replaces the file atomically (the old file stays when the write fails). Bytes are kept as
// they stand (Windows-1252). A file loaded "as written" keeps its own line end (the first one it uses)
// and a last line without one, so the lines nobody changes are written back byte for byte.
// A value holding a CR or LF would become a second line, so it is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nivora::studio {

class ConfigFile {
  public:
    ConfigFile() = default;
    explicit ConfigFile(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    // The file's lines; a missing file gives an empty model. Strict: a missing or unreadable file
    // throws StudioError.
    static ConfigFile Load(std::string_view path);
    static ConfigFile LoadStrict(std::string_view path);
    // As Load, keeping the file's line end and a missing last line end for the save.
    static ConfigFile LoadAsWritten(std::string_view path);

    // The value of the first line whose key matches KEY; "" when none does.
    std::string Get(std::string_view key) const;
    bool Has(std::string_view key) const;
    // Sets KEY: replaces the first matching line by KEY=VALUE, appends KEY=VALUE when none matches
    // (KEY= alone for an empty value), and removes the matching line when VALUE is empty.
    // Throws StudioError when KEY or VALUE holds a line break (or KEY an "=").
    void Set(std::string_view key, std::string_view value);

    // Writes the lines to PATH (CR LF each); throws StudioError when the file cannot be written.
    void Save(std::string_view path) const;

    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string>& lines() { return lines_; }
    // The file's bytes as Save writes them.
    std::string Bytes() const;

  private:
    std::optional<std::size_t> Find(std::string_view key) const;
    static ConfigFile FromBytes(std::string_view bytes);
    std::vector<std::string> lines_;
    std::string line_end_ = "\r\n";
    // The line count of a file whose last line had no end (it stays so while the count is the same).
    std::optional<std::size_t> unended_count_;
};

// One key of one file. The lenient pair treats a missing file as empty (reading) and creates it
// (writing); the strict pair needs the file to exist and throws StudioError otherwise.
std::string ReadConfigValue(std::string_view path, std::string_view key);
void WriteConfigValue(std::string_view path, std::string_view key, std::string_view value);
std::string ReadConfigValueStrict(std::string_view path, std::string_view key);
void WriteConfigValueStrict(std::string_view path, std::string_view key, std::string_view value);

// True when the file's IsSelectionScreen, without surrounding blanks, is exactly "YES". Strict.
bool IsSelectionScreen(std::string_view path);
// The lines that begin with "EXT=" (exact case), in file order; empty for a missing file.
std::vector<std::string> ReadExtLines(std::string_view path);

// Joins lines with CR LF after each, the last one included.
std::string JoinCrLf(const std::vector<std::string>& lines);
// Writes LINES atomically; throws StudioError with the path when that fails.
void SaveLines(std::string_view path, const std::vector<std::string>& lines);
// Deletes the file at PATH when there is one; throws StudioError with the path when that fails.
// True when a file was removed.
bool RemoveFile(const std::string& path);

// The text before the last "." (NAME unchanged without one): X.LIST.CFG gives X.LIST.
std::string StripExtension(std::string_view name);
// "\" and the text after the last "\" (or "/"); "" without a separator.
std::string LastPathPart(std::string_view path);
// Text with surrounding blanks (spaces and tabs) removed.
std::string Trim(std::string_view text);
// True when A contains B, ASCII case ignored.
bool ContainsNoCase(std::string_view a, std::string_view b);

// Appends to OUT every file of FOLDER matching MASK, named relative to ROOT; with RECURSE the
// sub-folders follow, each after the folder's own files. Hidden folders (leading ".") are not entered.
void FindFiles(std::string_view folder, std::string_view mask, std::string_view root, std::vector<std::string>& out,
               bool recurse);

} // namespace nivora::studio
