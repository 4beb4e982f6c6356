// The filter keyboard's grid rules.
#include "frontend/core/filter_keyboard.h"

namespace {

int RowLength(int row) { return row == kFilterRows - 1 ? kFilterCommandColumns : kFilterColumns; }

int ClampToRow(int row, int column) { return column < RowLength(row) ? column : RowLength(row) - 1; }

}  // namespace

std::uint8_t FilterKeyCode(TFilterCursor cursor) {
    int code = cursor.row * kFilterColumns + cursor.column + 48;
    if (code > '9') code += 7;
    return static_cast<std::uint8_t>(code);
}

TFilterCursor FilterCursorRight(TFilterCursor c) {
    if (++c.column >= RowLength(c.row)) {
        c.column = 0;
        if (++c.row >= kFilterRows) c.row = 0;
    }
    return c;
}

TFilterCursor FilterCursorLeft(TFilterCursor c) {
    if (--c.column < 0) {
        // The row before row 0 is the short command row.
        c.column = c.row == 0 ? kFilterCommandColumns - 1 : kFilterColumns - 1;
        if (--c.row < 0) c.row = kFilterRows - 1;
    }
    return c;
}

TFilterCursor FilterCursorDown(TFilterCursor c) {
    if (++c.row >= kFilterRows) {
        c.row = 0;
        if (++c.column >= kFilterColumns) c.column = 0;
    }
    c.column = ClampToRow(c.row, c.column);
    return c;
}

TFilterCursor FilterCursorUp(TFilterCursor c) {
    if (--c.row < 0) {
        c.row = kFilterRows - 1;
        if (--c.column < 0) c.column = kFilterCommandColumns - 1;
    }
    c.column = ClampToRow(c.row, c.column);
    return c;
}

EFilterStep FilterEntryStep(std::uint8_t code, std::string& text) {
    if (code <= static_cast<std::uint8_t>(EFilterKey::Space)) {
        if (text.size() >= kFilterTextLimit) return EFilterStep::Nothing;
        text.push_back(code == static_cast<std::uint8_t>(EFilterKey::Space) ? ' ' : static_cast<char>(code));
        return EFilterStep::Typed;
    }
    switch (static_cast<EFilterKey>(code)) {
    case EFilterKey::Delete:
        if (!text.empty()) text.pop_back();
        return EFilterStep::Deleted;
    case EFilterKey::StartsWith: return EFilterStep::ApplyStartsWith;
    case EFilterKey::Contains: return EFilterStep::ApplyContains;
    case EFilterKey::WholeList: return EFilterStep::ShowWholeList;
    case EFilterKey::Close: return EFilterStep::CloseKeyboard;
    case EFilterKey::Space: break;
    }
    return EFilterStep::Nothing;
}

std::string FilterMatchesLine(std::size_t matches) {
    return matches > 0 ? std::to_string(matches) + " GAMES FOUND!" : "NO GAME MATCHES!";
}
