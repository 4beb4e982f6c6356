// The GP-Wiz49 mode list "control.gpwiz": one line "game=mode" a game (CR LF), read by the front end
// from its program folder. Modes are 1 to 8 for HAPP / MIDWAY sticks and 11 to 18 for WILLIAMS sticks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "studio/hardware/rules/mame_xml.h"

namespace nivora::studio::hardware {

inline constexpr std::string_view kGpWizModeFileName = "control.gpwiz";

// The page's information list (both numbering schemes).
std::vector<std::string> GpWizInformationLines();

// The control value that decides GAME's mode: its first control element that describes a stick or a
// dial, else its first control element with a type, else the input's control attribute; "joy4way"
// (four-way) for a game that names no control at all.
std::string GpWizControlOf(const MachineRecord& game);
// "name=" and BASE (0 or 10) plus the mode of VALUE.
std::string GpWizModeLine(std::string_view game, std::string_view value, int base);

struct GpWizGeneration {
    ListingSummary listing;
    std::vector<std::string> lines; // one for each game of the listing, in listing order
};
GpWizGeneration GenerateGpWizModes(std::string_view xml_path, int base);

// Writes LINES (CR LF after each) to "control.gpwiz" in FOLDER, atomically; throws StudioError.
void SaveGpWizModes(std::string_view folder, const std::vector<std::string>& lines);

} // namespace nivora::studio::hardware
