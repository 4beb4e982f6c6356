// The built-in full game list a new project starts with ("FullList.Txt").
#pragma once

#include <string>
#include <vector>

namespace nivora::studio {

// Header "Name:     Description:", then one line per game: the ROM name padded with blanks and the
// title in double quotes.
std::vector<std::string> BuiltInFullList();

} // namespace nivora::studio
