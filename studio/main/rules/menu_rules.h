// Which items of the screen menus show for the selected screen.
#pragma once

#include <map>
#include <string>

namespace nivora::studio {

enum class ScreenMenu { List, Tree };

// Caption to visibility for the items the rules decide (items not named keep their state).
// SELECTION: the deciding record is a selection screen; LAUNCHER: the list-selected screen's file
// names an external program launcher.
std::map<std::string, bool> ScreenMenuVisibility(ScreenMenu menu, bool selection, bool launcher);

} // namespace nivora::studio
