/*
 * Holds the table of front-end key functions, the prompts that capture a code for each, and the
 * checks on edited rows. A capture goes through Start, then one Answer per prompt until it is
 * completed; FileLines then gives the lines of the key file. Prompts follow their own order, while
 * codes are stored and written in table order. Edited files take the path through KeyRowsFromLines
 * and back through KeyRowLines.
 */
#include "studio/main/rules/key_file.h"

#include "studio/main/rules/config_file.h"

namespace nivora::studio {
namespace {

constexpr std::array<KeyFunction, kKeyFunctionCount> kFunctions = {{
    {"PLAYER1_BT1", "PLAYER1 BUTTON 1", "Add Game to Favorites or Mp3 to playList"},
    {"PLAYER1_BT2", "PLAYER1 BUTTON 2", "Remove Game from Favorites or Mp3 from playList"},
    {"PLAYER1_BT3", "PLAYER1 BUTTON 3", "Flip  favorites/Full list"},
    {"PLAYER2_BT1", "PLAYER2_BUTTON 1", "Display/Hide on fly config menu"},
    {"PLAYER2_BT2", "PLAYER2_BUTTON 2", "Flip screen if Cocktail or Stop Background Musique"},
    {"PLAYER2_BT3", "PLAYER2_BUTTON 3", "Display/Hide DAT Files selection menu"},
    {"ESCAPE", "ESCAPE", "Front End Exit"},
    {"DOWN", "DOWN / BAS", "Move list selection down"},
    {"UP", "UP / HAUT", "Move list selection up"},
    {"RIGHT", "RIGHT / DROITE", "Page down"},
    {"LEFT", "LEFT / GAUCHE", "Page Up"},
    {"PLAYER2_START", "PLAYER2 START", "Exit video / Go previous config in multi conf mode"},
    {"PLAYER1_START", "PLAYER1 START", "Action  (Run game/ Select in menu/ enter in a config..)"},
    {"CUSTOM_KEY1", "CUSTOM KEY 1", "Run the custom command #1"},
    {"CUSTOM_KEY2", "CUSTOM KEY 2", "Run the custom command #2"},
    {"CUSTOM_KEY3", "CUSTOM KEY 3", "Run the custom command #3"},
    {"FILTER_KEY", "FILTER KEY", "Open Filter (search) Dialog"},
    {"RANDOMRUN_KEY", "RANDOM GAME RUN KEY", "Run a game randomly"},
}};

// The prompts in the order they are asked, as indices into kFunctions.
constexpr std::array<int, kKeyFunctionCount> kPromptOrder = {0, 1, 2, 3, 4, 5, 6, 8, 7, 9, 10, 12, 11, 16, 13, 14, 15, 17};

} // namespace

const std::array<KeyFunction, kKeyFunctionCount>& KeyFunctions() { return kFunctions; }

std::optional<std::string> KeyDescription(std::string_view key_name) {
    // Blanks around the name are ignored, but case counts: "escape" finds nothing.
    const std::string name = Trim(key_name);
    for (const auto& f : kFunctions)
        if (name == f.key_name) return std::string(f.description);
    return std::nullopt;
}

// The captured codes are not cleared, so those of an earlier run remain until their prompt is
// answered again.
void KeyCapture::Reset() {
    running_ = false;
    completed_ = false;
    step_ = 1;
}

void KeyCapture::Start() {
    Reset();
    running_ = true;
}

// Steps count from 1 and go through the prompt order: step 8 reads entry 7, which is 8, the row
// "UP", although "DOWN" comes first in the table. The order must name each row exactly once, or a
// function would never be asked.
const KeyFunction& KeyCapture::Current() const { return kFunctions[static_cast<std::size_t>(kPromptOrder[static_cast<std::size_t>(step_ - 1)])]; }

void KeyCapture::Answer(std::uint16_t vk) {
    if (!running_) return;
    // Stored under the table row, not the step, so that FileLines can pair names and codes by
    // index.
    codes_[static_cast<std::size_t>(kPromptOrder[static_cast<std::size_t>(step_ - 1)])] = vk;
    // The step stays on the last prompt instead of passing it, which keeps Current within the
    // table after completion.
    if (step_ == kKeyFunctionCount) {
        running_ = false;
        completed_ = true;
        return;
    }
    ++step_;
}

std::vector<std::string> KeyCapture::FileLines() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < kFunctions.size(); ++i)
        lines.push_back(std::string(kFunctions[i].key_name) + "=" + std::to_string(codes_[i]));
    return lines;
}

std::vector<KeyRow> KeyRowsFromLines(const std::vector<std::string>& lines) {
    std::vector<KeyRow> rows;
    for (const auto& line : lines) {
        // The first "=" splits the line, so any later one belongs to the code. A line without one
        // becomes a name with an empty code and is written back with "=" at its end.
        const auto eq = line.find('=');
        if (eq == std::string::npos) rows.push_back({line, ""});
        else rows.push_back({line.substr(0, eq), line.substr(eq + 1)});
    }
    return rows;
}

std::vector<std::string> KeyRowLines(const std::vector<KeyRow>& rows) {
    std::vector<std::string> lines;
    for (const auto& r : rows) lines.push_back(r.name + "=" + r.code);
    return lines;
}

std::optional<std::string> DuplicateKeyWarning(const std::vector<KeyRow>& rows, std::size_t current,
                                               std::string_view code) {
    std::string text = "WARNING:Key already affected to at least one function :";
    bool any = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Codes are compared as text, so "65" and "065" count as different. The row being edited
        // is skipped, or it would report itself.
        if (i == current || rows[i].code != code) continue;
        text += "\n\r" + rows[i].name;
        any = true;
    }
    if (!any) return std::nullopt;
    return text;
}

bool IsValidKeyCode(std::string_view code) {
    // Limiting the length first keeps the sum at 999 or less, so it cannot overflow. "255" and
    // "007" pass, "256" and an empty code do not.
    if (code.empty() || code.size() > 3) return false;
    int value = 0;
    for (const char c : code) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value <= 255;
}

std::string KeyFilePath(std::string_view app_dir) { return std::string(app_dir) + "\\NivoraFe.key"; }

} // namespace nivora::studio
