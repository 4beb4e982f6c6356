/*
 * Reads, edits and writes key=value files as a list of raw lines, so comments, order and unknown
 * keys survive an edit. Reads and changes of a key go through Find, which makes the first matching
 * line decide everywhere. The one-key helpers load the file, act on the model and, when writing,
 * save it again; nothing is cached between calls, so several changes made that way are several
 * separate saves. The rest are small text and folder helpers.
 */
#include "studio/main/rules/config_file.h"

#include <filesystem>
#include <system_error>

#include "platform/files/files.h"
#include "studio/main/rules/studio_error.h"

namespace nivora::studio {

namespace {

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

} // namespace

ConfigFile ConfigFile::FromBytes(std::string_view bytes) {
    ConfigFile file{files::SplitLines(bytes)};
    const auto end = bytes.find_first_of("\r\n");
    // The first break found sets the line end for the whole file. "A=1\nB=2" gives "\n", and since
    // its last line has no end, unended_count_ becomes 2.
    if (end != std::string_view::npos)
        file.line_end_ = bytes.substr(end, 2) == "\r\n" ? "\r\n" : std::string(1, bytes[end]);
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') file.unended_count_ = file.lines_.size();
    return file;
}

ConfigFile ConfigFile::Load(std::string_view path) {
    auto lines = files::ReadLines(path);
    if (!lines) return ConfigFile{};
    return ConfigFile{std::move(*lines)};
}

ConfigFile ConfigFile::LoadStrict(std::string_view path) {
    auto lines = files::ReadLines(path);
    if (!lines) throw StudioError("Cannot open file \"" + std::string(path) + "\".");
    return ConfigFile{std::move(*lines)};
}

ConfigFile ConfigFile::LoadAsWritten(std::string_view path) {
    auto bytes = files::ReadWholeFile(path);
    if (!bytes) return ConfigFile{};
    return FromBytes(*bytes);
}

// The whole text before "=" must match, so "KEY2=x" is not found for "KEY". Lines without "=" are
// skipped but keep their index, which Set relies on to replace or erase in place.
std::optional<std::size_t> ConfigFile::Find(std::string_view key) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string& line = lines_[i];
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        if (files::EqualsNoCase(std::string_view(line).substr(0, eq), key)) return i;
    }
    return std::nullopt;
}

std::string ConfigFile::Get(std::string_view key) const {
    const auto i = Find(key);
    if (!i) return {};
    const std::string& line = lines_[*i];
    return line.substr(line.find('=') + 1);
}

bool ConfigFile::Has(std::string_view key) const { return Find(key).has_value(); }

void ConfigFile::Set(std::string_view key, std::string_view value) {
    // An "=" inside the key would end the key early on the next read, and the value could never be
    // found again.
    if (HasLineBreak(key) || key.find('=') != std::string_view::npos)
        throw StudioError("Invalid key \"" + std::string(key) + "\".");
    if (HasLineBreak(value))
        throw StudioError("The value of " + std::string(key) + " cannot hold a line break.");
    // Only the first match is touched: when it is erased, a later duplicate of the key becomes the
    // one Get returns. An empty value for an absent key appends "KEY=", and a second such call
    // removes that line.
    const auto i = Find(key);
    std::string line = std::string(key) + "=" + std::string(value);
    if (!i) {
        lines_.push_back(std::move(line));
    } else if (value.empty()) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*i));
    } else {
        lines_[*i] = std::move(line);
    }
}

std::string ConfigFile::Bytes() const {
    std::string out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        out += lines_[i];
        // Every line but the last always gets an end. The last goes without one only while the
        // count equals unended_count_: with 2 unended lines the file stays unended, but after an
        // append makes it 3, all three get ends. An empty unended_count_ equals no number, so
        // ordinary files end every line.
        if (i + 1 < lines_.size() || unended_count_ != lines_.size()) out += line_end_;
    }
    return out;
}

void ConfigFile::Save(std::string_view path) const {
    if (!files::WriteFileAtomic(path, Bytes())) throw StudioError("Cannot write file \"" + std::string(path) + "\".");
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

void SaveLines(std::string_view path, const std::vector<std::string>& lines) {
    if (!files::WriteFileAtomic(path, JoinCrLf(lines)))
        throw StudioError("Cannot write file \"" + std::string(path) + "\".");
}

bool RemoveFile(const std::string& path) {
    if (!files::FileExists(path)) return false;
    std::error_code ec;
    std::filesystem::remove(files::ToNative(path), ec);
    if (ec) throw StudioError("Cannot delete file \"" + path + "\".");
    return true;
}

std::string ReadConfigValue(std::string_view path, std::string_view key) { return ConfigFile::Load(path).Get(key); }

// Set throws on a bad key or value before Save runs, so a refused change leaves the file as it
// was. The save writes CR LF, whatever line end the file had.
void WriteConfigValue(std::string_view path, std::string_view key, std::string_view value) {
    ConfigFile file = ConfigFile::Load(path);
    file.Set(key, value);
    file.Save(path);
}

std::string ReadConfigValueStrict(std::string_view path, std::string_view key) {
    return ConfigFile::LoadStrict(path).Get(key);
}

void WriteConfigValueStrict(std::string_view path, std::string_view key, std::string_view value) {
    ConfigFile file = ConfigFile::LoadStrict(path);
    file.Set(key, value);
    file.Save(path);
}

bool IsSelectionScreen(std::string_view path) {
    return Trim(ConfigFile::LoadStrict(path).Get("IsSelectionScreen")) == "YES";
}

std::vector<std::string> ReadExtLines(std::string_view path) {
    std::vector<std::string> out;
    const ConfigFile file = ConfigFile::Load(path);
    for (const auto& line : file.lines())
        if (line.starts_with("EXT=")) out.push_back(line);
    return out;
}

std::string StripExtension(std::string_view name) {
    const auto dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

// The separator always comes back as "\", so "a/b.cfg" gives "\b.cfg" and a path ending in a
// separator gives "\" alone.
std::string LastPathPart(std::string_view path) {
    const auto sep = path.find_last_of("\\/");
    if (sep == std::string_view::npos) return {};
    return "\\" + std::string(path.substr(sep + 1));
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Blank text must leave here, since the length below needs a first and a last character. CR
    // and LF are not blanks and stay.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

bool ContainsNoCase(std::string_view a, std::string_view b) {
    return files::ToUpperAscii(a).find(files::ToUpperAscii(b)) != std::string::npos;
}

void FindFiles(std::string_view folder, std::string_view mask, std::string_view root, std::vector<std::string>& out,
               bool recurse) {
    std::string dir(folder);
    if (dir.empty() || (dir.back() != '\\' && dir.back() != '/')) dir += "\\";
    std::string prefix;
    const std::string root_slash = std::string(root) + "\\";
    // With root "C:\P", folder "C:\P\roms" becomes "C:\P\roms\" and the 5 characters of "C:\P\"
    // are cut, so names start with "roms\". The root itself gives no prefix, and a folder outside
    // the root gives bare file names.
    if (dir.size() > root_slash.size() && files::EqualsNoCase(std::string_view(dir).substr(0, root_slash.size()), root_slash))
        prefix = dir.substr(root_slash.size());
    for (const auto& name : files::ListFolder(dir, mask, files::EntryKind::File)) out.push_back(prefix + name);
    if (!recurse) return;
    for (const auto& sub : files::ListFolder(dir, "*.*", files::EntryKind::Folder)) {
        if (sub.starts_with(".")) continue;
        // The root is passed on unchanged, so the prefix grows with the depth and names stay
        // relative to the same folder.
        FindFiles(dir + sub, mask, root, out, true);
    }
}

} // namespace nivora::studio
