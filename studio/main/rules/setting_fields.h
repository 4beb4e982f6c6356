// The keys of a setting page as a table: each row names a key, how its value fills the row's control
// and how the control is written back. Pages load from and save to the host's shared line list
// (a ConfigFile) and never touch the disk.
//
// Loading always starts from each row's initial state, so a key missing from this screen's file shows
// the row's default, never what the previous screen left in the control. A value that should be a
// number and is not counts as missing. Saving writes every row in table order; a line that already
// holds the value written is left exactly as it stands.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "studio/main/rules/config_file.h"

namespace nivora::studio {

enum class FieldRule {
    YesOnly,       // box: ticked for exactly "YES"; written YES/NO
    YesNoElse,     // box: "YES" ticks, "NO" clears, anything else gives the initial state
    NoOnly,        // box: cleared for exactly "NO", ticked otherwise
    Inverted,      // box: cleared for "YES", ticked otherwise; written "NO" when ticked, "YES" when clear
    Text,          // field: the value as it stands, written as shown
    TextOr,        // field: the value, or the initial text when the value is empty
    Number,        // field: the value as a decimal integer, the initial one when missing or not a number
    Trimmed,       // field: the value; written without surrounding blanks and control characters
    Fixed,         // no control: the initial text is written, the key is not read
    Choice,        // list: the value picks an entry by its stored text; any other value gives the initial
    BoxedText,     // box and field: the field holds the value, the box is ticked unless it is empty or
                   // the initial text; written as the field when ticked, the initial text when clear
};

// One entry of a Choice row: its caption and the text it stores.
struct ChoiceEntry {
    std::string_view caption;
    std::string_view value;
};

struct SettingField {
    std::string_view key;
    std::string_view caption;
    FieldRule rule;
    std::string_view initial = {};  // "YES"/"NO" for boxes, the text for the others
    std::span<const ChoiceEntry> choices = {};
};

// What a row's control holds.
struct FieldValue {
    bool checked = false;
    std::string text;
    bool operator==(const FieldValue&) const = default;
};
using FieldValues = std::vector<FieldValue>;

bool IsBox(FieldRule rule);
bool HasText(FieldRule rule);

FieldValues InitialValues(std::span<const SettingField> fields);
FieldValues LoadFields(const ConfigFile& lines, std::span<const SettingField> fields);
void SaveFields(ConfigFile& lines, std::span<const SettingField> fields, const FieldValues& values);
// The index of the row for KEY; throws std::out_of_range when there is none.
std::size_t FieldIndex(std::span<const SettingField> fields, std::string_view key);

// Sets KEY as ConfigFile::Set does, except that a line already holding VALUE stays as it stands.
void SetPageValue(ConfigFile& lines, std::string_view key, std::string_view value);
// A decimal integer with optional blanks around it and an optional sign; nullopt for anything else.
std::optional<long long> ReadNumber(std::string_view text);
// TEXT without leading and trailing blanks and control characters.
std::string TrimControls(std::string_view text);
inline std::string YesNo(bool yes) { return yes ? "YES" : "NO"; }

} // namespace nivora::studio
