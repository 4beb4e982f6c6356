// The GP-Wiz49 joystick encoders' modes: boards 7 to 10 are put into the front-end mode while the
// front end shows its screens and into the game's own mode, looked up in "control.gpwiz", just
// before a game starts.
//
// "control.gpwiz" (in the front end's folder): one "name=mode" line per game; "//" lines are
// comments; the name part (the text before the first "=") is lower-cased and compared with the game
// name exactly; the mode is atoi of the text after it, low 8 bits; the first matching line wins. A
// line without "=" is its own name and mode.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class CExternalCommands;

extern int g_nActivationCount;

// The mode of GAME in the text of a mode file; nullopt when no line names it.
std::optional<int> FindGpWizMode(std::string_view text, std::string_view game);

inline constexpr int kGpWizUnlistedMode = 3;
inline constexpr std::string_view kGpWizModeFile = "control.gpwiz";

// With GPWIZENABLED "YES": reads FILE (kGpWizModeFile in the program) and sets the four boards to
// GAME's mode, to mode 3 for a game the file does not list, or to GPWIZFRONTENDMODE when there is no
// file; the trace lines go to g_DeviceLogLines.
void ApplyGameGpWizMode(CExternalCommands& commands, const std::string& game,
                        std::string_view file = kGpWizModeFile);
