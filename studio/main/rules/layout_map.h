// The layout map of a screen: one line per game, its name, a blank and the sub-layout folder in
// double quotes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nivora::studio {

// The game of a map row: the trimmed text before its first double quote.
std::string MapRowGame(std::string_view row);
// Its sub-layout: the trimmed text after the first double quote, less its last character.
std::string MapRowSubLayout(std::string_view row);

// "[_Default_]" and one "[name]" per sub-folder of LAYOUT_DIR, by name; empty when the folder has no
// sub-folder. Throws StudioError when LAYOUT_DIR does not exist.
std::vector<std::string> ListSubLayouts(std::string_view layout_dir);
// The rows of a screen without a map: one per file of ROM_DIR matching "*." + EXTENSION (this folder
// only, case-insensitive order), each game mapped to the sub-layout of its own name.
std::vector<std::string> DefaultMapRows(std::string_view rom_dir, std::string_view extension);
// The row GAME gets from sub-layout ENTRY: the game, a blank and the entry with its first "[" and its
// first "]" turned into double quotes.
std::string ApplySubLayout(std::string_view row, std::string_view entry);
// Marks in SELECTED every row containing one of FILTER_LINES (case kept; an empty line selects
// nothing); rows already selected stay so.
void SelectByFilter(const std::vector<std::string>& rows, const std::vector<std::string>& filter_lines,
                    std::vector<bool>& selected);

} // namespace nivora::studio
