// Names that the studio turns into file and folder names (projects, screens, launchers).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nivora::studio {

// nullopt when NAME (surrounding blanks removed) can name a file of its own; otherwise the message
// that refuses it. A name may not be empty, hold a folder separator, a "." (the kind of a screen
// follows its first "." and ".." leaves the folder), a control character, a wildcard or the
// launcher marker.
std::optional<std::string> CheckName(std::string_view name);

} // namespace nivora::studio
