/*
 * Turns a MAME listing into GP-Wiz49 mode lines and saves them. For each game record the reader
 * hands over, one control value is picked, mapped to a mode number by the control table and
 * shifted by the base of the stick make. The lines gather in memory in listing order; writing them
 * to disk is a separate call for the caller to make.
 */
#include "studio/hardware/rules/gpwiz_modes.h"

#include "platform/files/files.h"
#include "studio/hardware/rules/control_table.h"
#include "studio/main/rules/studio_error.h"

namespace nivora::studio::hardware {

std::vector<std::string> GpWizInformationLines() {
    static const char* const kNames[8] = {"Raw 49 Mode",  "Progressive 49",        "8 way Mode",
                                          "4 way Mode",   "Diagonale Mode",        "2 way Horizontal Mode",
                                          "2 way Veritical Mode", "16 way Mode"};
    std::vector<std::string> lines = {"HAPP / MIDWAY Type modes :", std::string(27, '-'), ""};
    for (int n = 1; n <= 8; ++n) lines.push_back(std::to_string(n) + "= " + kNames[n - 1]);
    lines.insert(lines.end(), {"", "WILLIAMS Type modes :", std::string(22, '-')});
    for (int n = 1; n <= 8; ++n)
        lines.push_back(std::to_string(10 + n) + "= " + (n == 2 ? std::string("Progressive 49 Mode") : kNames[n - 1]));
    return lines;
}

std::string GpWizControlOf(const MachineRecord& game) {
    // Sticks and dials get a pass of their own, so a game listing "trackball" before "joy8way" is
    // decided by "joy8way".
    for (const auto& control : game.controls)
        if (IsStickValue(control.value) || control.value == "dial") return control.value;
    for (const auto& control : game.controls)
        if (!control.value.empty()) return control.value;
    if (!game.input_control.empty()) return game.input_control;
    return "joy4way";
}

// If GpWizModeNumber gives 4, base 10 turns "pacman" into "pacman=14" and base 0 into "pacman=4".
std::string GpWizModeLine(std::string_view game, std::string_view value, int base) {
    return std::string(game) + "=" + std::to_string(base + GpWizModeNumber(value));
}

GpWizGeneration GenerateGpWizModes(std::string_view xml_path, int base) {
    GpWizGeneration out;
    out.listing = ReadMameListing(xml_path, [&](const MachineRecord& game) {
        out.lines.push_back(GpWizModeLine(game.name, GpWizControlOf(game), base));
        return true;
    });
    return out;
}

void SaveGpWizModes(std::string_view folder, const std::vector<std::string>& lines) {
    std::string path(folder);
    // An empty folder gets no separator, which leaves the bare file name instead of a path from
    // the root.
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    path += kGpWizModeFileName;
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    if (!files::WriteFileAtomic(path, bytes)) throw StudioError("Cannot write the file \"" + path + "\".");
}

} // namespace nivora::studio::hardware
