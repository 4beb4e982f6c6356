// The filter keyboard's grid: where its cursor goes, which key it stands on, and what the first
// button does with that key.
//
// The grid has four rows: rows 0 to 2 hold twelve keys ("0" to "9", "A" to "Z"), row 3 six wide command
// keys. A key's code is row * 12 + column + 48, plus 7 above "9", so the letters come out as their own
// character codes and the command keys as 91 to 96. The functions here are the grid's rules only;
// drawing the keyboard and rebuilding the lists are the caller's.
#pragma once

#include <cstdint>
#include <string>

// The cursor of the filter keyboard (g_nFilterCursorRow, g_nFilterCursorColumn).
struct TFilterCursor {
    int row = 0;     // 0 to 3
    int column = 0;  // 0 to 11, 0 to 5 in row 3
    bool operator==(const TFilterCursor&) const = default;
};

inline constexpr int kFilterRows = 4;
inline constexpr int kFilterColumns = 12;
inline constexpr int kFilterCommandColumns = 6;
// At most this many characters are typed into the filter text.
inline constexpr std::size_t kFilterTextLimit = 24;

// The command keys of row 3.
enum class EFilterKey : std::uint8_t {
    Space = 91,
    Delete = 92,
    StartsWith = 93,
    Contains = 94,
    WholeList = 95,
    Close = 96,
};

// The code of the key at CURSOR.
std::uint8_t FilterKeyCode(TFilterCursor cursor);

// One move of the cursor for the joystick's four directions; the grid wraps as the cabinet's
// players know it (right from the last key goes to the first, down from the last row goes to the
// next column of the first row).
TFilterCursor FilterCursorRight(TFilterCursor cursor);
TFilterCursor FilterCursorLeft(TFilterCursor cursor);
TFilterCursor FilterCursorDown(TFilterCursor cursor);
TFilterCursor FilterCursorUp(TFilterCursor cursor);

// What the first button does on the key with code CODE when the text holds TEXT.
enum class EFilterStep {
    Nothing,      // an unknown code, or a character key while the text is full
    Typed,        // a character was appended to the text
    Deleted,      // the last character was removed (nothing to remove is still this step)
    ApplyStartsWith,
    ApplyContains,
    ShowWholeList,
    CloseKeyboard,
};
// Appends or removes a character of TEXT where the key says so and answers the step; the list
// rebuilding and the closing are left to the caller. The length limit holds for appending only, so a
// full text can still be shortened, applied or closed from the grid.
EFilterStep FilterEntryStep(std::uint8_t code, std::string& text);

// The counter line under the text: "<n> GAMES FOUND!" or "NO GAME MATCHES!".
std::string FilterMatchesLine(std::size_t matches);
