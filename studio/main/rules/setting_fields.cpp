/*
 * Turns the rows of a settings table into control values and back, working on the line list in
 * memory. The rule of a row picks a case in LoadOne for reading and in Written for saving, so a
 * change to one usually needs its counterpart in the other. Values are tied to rows by position
 * alone, so SaveFields needs the same table that produced them.
 */
#include "studio/main/rules/setting_fields.h"

#include <charconv>
#include <stdexcept>

namespace nivora::studio {

bool IsBox(FieldRule rule) {
    return rule == FieldRule::YesOnly || rule == FieldRule::YesNoElse || rule == FieldRule::NoOnly ||
           rule == FieldRule::Inverted || rule == FieldRule::BoxedText;
}

// BoxedText counts as both a box and a text. Fixed also answers true here, although it has no
// control.
bool HasText(FieldRule rule) { return !IsBox(rule) || rule == FieldRule::BoxedText; }

namespace {

// For BoxedText the initial string is field text, not a tick state, so the box starts clear with
// that text in the field.
FieldValue Initial(const SettingField& f) {
    FieldValue v;
    if (IsBox(f.rule) && f.rule != FieldRule::BoxedText) v.checked = f.initial == "YES";
    else v.text = std::string(f.initial);
    return v;
}

FieldValue LoadOne(const ConfigFile& lines, const SettingField& f) {
    FieldValue v = Initial(f);
    const std::string value = lines.Get(f.key);
    switch (f.rule) {
    case FieldRule::YesOnly: v.checked = value == "YES"; break;
    case FieldRule::YesNoElse:
        if (value == "YES") v.checked = true;
        else if (value == "NO") v.checked = false;
        break;
    // Any value but "NO" ticks the box, whatever initial state the row names.
    case FieldRule::NoOnly: v.checked = value != "NO"; break;
    case FieldRule::Inverted: v.checked = value != "YES"; break;
    case FieldRule::Text:
    case FieldRule::Trimmed: v.text = value; break;
    case FieldRule::TextOr:
        if (!value.empty()) v.text = value;
        break;
    case FieldRule::Number:
        // The number is shown in plain form: " +07 " becomes "7".
        if (auto n = ReadNumber(value)) v.text = std::to_string(*n);
        break;
    case FieldRule::Fixed: break;
    case FieldRule::Choice:
        // Compares stored values, not captions; without a match the initial text set above stays.
        for (const ChoiceEntry& c : f.choices)
            if (c.value == value) v.text = value;
        break;
    case FieldRule::BoxedText:
        v.text = value;
        // The comparison is exact: with the initial text "NONE", a value of "none" ticks the box.
        v.checked = !value.empty() && value != f.initial;
        break;
    }
    return v;
}

std::string Written(const SettingField& f, const FieldValue& v) {
    switch (f.rule) {
    case FieldRule::YesOnly:
    case FieldRule::YesNoElse:
    case FieldRule::NoOnly: return YesNo(v.checked);
    case FieldRule::Inverted: return YesNo(!v.checked);
    case FieldRule::Trimmed: return TrimControls(v.text);
    case FieldRule::Fixed: return std::string(f.initial);
    // A clear box drops whatever the field holds and writes the initial text.
    case FieldRule::BoxedText: return v.checked ? v.text : std::string(f.initial);
    case FieldRule::Number:
        if (auto n = ReadNumber(v.text)) return std::to_string(*n);
        // Text that is no number is written as typed; the next load then falls back to the initial
        // text.
        return v.text;
    default: return v.text;
    }
}

} // namespace

FieldValues InitialValues(std::span<const SettingField> fields) {
    FieldValues out;
    for (const auto& f : fields) out.push_back(Initial(f));
    return out;
}

FieldValues LoadFields(const ConfigFile& lines, std::span<const SettingField> fields) {
    FieldValues out;
    for (const auto& f : fields) out.push_back(LoadOne(lines, f));
    return out;
}

void SaveFields(ConfigFile& lines, std::span<const SettingField> fields, const FieldValues& values) {
    // Stops at the shorter of the two lists, so rows without a value are not written.
    for (std::size_t i = 0; i < fields.size() && i < values.size(); ++i)
        SetPageValue(lines, fields[i].key, Written(fields[i], values[i]));
}

std::size_t FieldIndex(std::span<const SettingField> fields, std::string_view key) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].key == key) return i;
    throw std::out_of_range("no setting " + std::string(key));
}

void SetPageValue(ConfigFile& lines, std::string_view key, std::string_view value) {
    // An empty value skips this shortcut and goes to Set in every case.
    if (!value.empty() && lines.Has(key) && lines.Get(key) == value) return;
    lines.Set(key, value);
}

std::optional<long long> ReadNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    // from_chars takes a minus sign but not a plus, so the plus is removed first.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    long long n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The end check rejects "12abc", where only part was read; a number too large for long long is
    // refused through ec.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return n;
}

std::string TrimControls(std::string_view text) {
    // The unsigned casts below matter where char is signed: bytes above 127 would be negative and
    // be trimmed as if they were blanks.
    std::size_t first = 0, last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
    return std::string(text.substr(first, last - first));
}

} // namespace nivora::studio
