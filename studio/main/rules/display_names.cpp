/*
 * Turns the lines of a name table into key and title rows, edits the titles in bulk and writes the
 * rows back. Rows come from existing lines or from ROM file names; the editing functions change
 * them in memory only, and SaveDisplayNames puts them on disk. Keys are stored as read but
 * compared trimmed and in one case, because ROM keys carry a trailing blank.
 */
#include "studio/main/rules/display_names.h"

#include <unordered_map>
#include <unordered_set>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/rom_files.h"

namespace nivora::studio {

NameRow NameRowFromLine(std::string_view line) {
    std::string_view text = line.empty() ? line : line.substr(0, line.size() - 1);
    // The first match splits, so a title may itself hold quotes. A ROM key "pacman " is written
    // with two blanks before the quote; the match is at the second, so the key gets its own blank
    // back.
    auto at = text.find(" \"");
    if (at != std::string_view::npos) return {std::string(text.substr(0, at)), std::string(text.substr(at + 2))};
    at = text.find('=');
    if (at != std::string_view::npos) return {std::string(text.substr(0, at)), std::string(text.substr(at + 1))};
    return {std::string(text), ""};
}

std::string NameRowToLine(const NameRow& row) { return row.key + " \"" + row.title + "\""; }

NameRow RomNameRow(std::string_view file) {
    const std::string name = StripExtension(file);
    return {name + " ", name};
}

std::size_t AddMissingRomRows(std::vector<NameRow>& rows, const std::vector<std::string>& files) {
    std::unordered_set<std::string> named;
    for (const auto& r : rows) named.insert(files::ToUpperAscii(Trim(r.key)));
    std::size_t added = 0;
    for (const auto& f : files) {
        NameRow row = RomNameRow(f);
        // The insert both tests and records the name, so "a.zip" and "A.7z" in one call add a
        // single row.
        if (!named.insert(files::ToUpperAscii(Trim(row.key))).second) continue;
        rows.push_back(std::move(row));
        ++added;
    }
    return added;
}

std::vector<NameRow> TitleTableFromLines(const std::vector<std::string>& lines) {
    std::vector<NameRow> table;
    for (const auto& line : lines) {
        NameRow row = NameRowFromLine(line);
        row.key = files::ToLowerAscii(Trim(row.key));
        table.push_back(std::move(row));
    }
    return table;
}

void MatchTitles(std::vector<NameRow>& rows, const std::vector<NameRow>& table) {
    std::unordered_map<std::string, const std::string*> index;
    // emplace keeps the first title of a repeated key. Table keys are used as they stand, so they
    // must already be trimmed and lower-cased, as TitleTableFromLines leaves them. The index
    // points into the table instead of copying titles.
    for (const auto& t : table) index.emplace(t.key, &t.title);
    for (auto& r : rows) {
        const std::string name = files::ToLowerAscii(Trim(r.key));
        const auto it = index.find(name);
        std::string title = it == index.end() ? std::string() : *it->second;
        r.title = Trim(title).empty() ? name : title;
    }
}

void CutTitlesAt(std::vector<NameRow>& rows, std::string_view sequence) {
    if (sequence.empty()) return;
    for (auto& r : rows) {
        // Case matters here, unlike in ReplaceInTitles. A title that begins with the sequence
        // becomes empty.
        const auto at = r.title.find(sequence);
        if (at != std::string::npos) r.title.resize(at);
    }
}

void ReplaceInTitles(std::vector<NameRow>& rows, std::string_view what, std::string_view by) {
    if (what.empty()) return;
    const std::string upper_what = files::ToUpperAscii(what);
    for (auto& r : rows) {
        const std::string upper = files::ToUpperAscii(r.title);
        std::string out;
        std::size_t from = 0;
        // ASCII upper-casing keeps the length, so positions in the upper-cased copy fit the
        // original title. The search resumes after the match, so inserted text is not searched
        // again: "aa" to "a" turns "aaaa" into "aa". An empty search text would never advance,
        // hence the early return.
        for (auto at = upper.find(upper_what); at != std::string::npos; at = upper.find(upper_what, from)) {
            out += r.title.substr(from, at - from);
            out += by;
            from = at + upper_what.size();
        }
        out += r.title.substr(from);
        r.title = std::move(out);
    }
}

void SaveDisplayNames(std::string_view config_path, std::string_view app_dir, std::string_view dictionary_file,
                      const std::vector<NameRow>& rows) {
    std::vector<std::string> lines;
    for (const auto& r : rows) lines.push_back(NameRowToLine(r));
    const std::string existing = FromProgramFolder(app_dir, dictionary_file);
    if (!existing.empty() && files::FileExists(existing)) {
        SaveLines(existing, lines);
        return;
    }
    const std::string dico = std::string(config_path) + ".DICO";
    // SaveLines throws on failure, so the key is never pointed at a table that was not written.
    SaveLines(dico, lines);
    WriteConfigValue(config_path, "DICTIONNARY", dico);
}

} // namespace nivora::studio
