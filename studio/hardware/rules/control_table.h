// One table from the controls a MAME listing describes to the control values the lighting and the
// GP-Wiz49 modes know ("joy8way", "vjoy2way", "doublejoy4way", "trackball", ...), and what each
// value means: the stick directions lit for a player, and the GP-Wiz49 mode.
//
// Old listings write the value whole in the input's control attribute ("joy8way"); newer ones give a
// control element a type ("joy", "doublejoy", "stick", "dial"...) and, for sticks, ways ("2", "4",
// "8", "vertical2", "3 (half4)", "5 (half8)", "16"). Both forms end up as one value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nivora::studio::hardware {

// The control value of a control of TYPE with WAYS (both as the listing writes them, any case).
// A TYPE that already is a whole value ("joy8way") stays as it is; a stick type without ways counts
// as eight-way. Empty TYPE gives "".
std::string ControlValue(std::string_view type, std::string_view ways);

// The cabinet controls lit for PLAYER (1 to 4) of a game whose control value is VALUE, in order.
// Double sticks use two cabinet positions: player 1 those of 1 and 2, other players those of 3 and 4.
std::vector<std::string> JoystickControls(int player, std::string_view value);

// The GP-Wiz49 mode number (1 to 8, before the make's base) of a control VALUE: 3 for eight-way (and
// dials), 4 for four-way, 6 for two-way horizontal, 7 for two-way vertical, 1 (raw 49) for the rest.
int GpWizModeNumber(std::string_view value);

// True for values that describe a stick (lighting any direction).
bool IsStickValue(std::string_view value);

} // namespace nivora::studio::hardware
