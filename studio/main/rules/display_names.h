// The display names table of a screen: one line per item, its name, a blank and the title in double
// quotes, held as rows of a key and a title.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nivora::studio {

struct NameRow {
    std::string key;    // the item name as the file has it (ROM rows end in a blank)
    std::string title;
    bool operator==(const NameRow&) const = default;
};

// A file line as a row: the last character (the closing quote) dropped, then split at the first blank
// followed by a double quote; a line without one splits at its first "=" (or is a key alone).
NameRow NameRowFromLine(std::string_view line);
// A row as a file line: the key, a blank, a double quote, the title and a double quote.
std::string NameRowToLine(const NameRow& row);
// The row a ROM file gives: key ROM name and a blank, title ROM name, where the ROM name is FILE
// (relative to the ROM folder) without the text from its last ".".
NameRow RomNameRow(std::string_view file);

// "Refresh List": appends a ROM row for each of FILES whose ROM name is not yet a key of ROWS (keys
// compared trimmed and without regard to case); returns the number appended.
std::size_t AddMissingRomRows(std::vector<NameRow>& rows, const std::vector<std::string>& files);

// A title table built from the lines of a title list (keys trimmed and lower-cased; the first line of
// a key wins).
std::vector<NameRow> TitleTableFromLines(const std::vector<std::string>& lines);
// "Find Matching Mame Names": every row's title becomes the table's title for its trimmed, lower-cased
// key, or that name itself when the table has none (or only a blank one).
void MatchTitles(std::vector<NameRow>& rows, const std::vector<NameRow>& table);
// Remove "Perform": a title holding SEQUENCE keeps the text before its first occurrence. An empty
// SEQUENCE changes nothing.
void CutTitlesAt(std::vector<NameRow>& rows, std::string_view sequence);
// Replace "Perform": every occurrence of WHAT (ASCII case ignored) becomes BY. An empty WHAT changes
// nothing.
void ReplaceInTitles(std::vector<NameRow>& rows, std::string_view what, std::string_view by);

// "Save": the rows go to DICTIONARY_FILE when that file exists; else to CONFIG_PATH + ".DICO", written
// first, and then DICTIONNARY points at it. DICTIONARY_FILE is as the screen's key holds it, read
// from the program folder APP_DIR when relative.
void SaveDisplayNames(std::string_view config_path, std::string_view app_dir, std::string_view dictionary_file,
                      const std::vector<NameRow>& rows);

} // namespace nivora::studio
