/*
 * Checks a name typed for a file or folder and returns the first reason to refuse it.
 */
#include "studio/main/rules/names.h"

#include "studio/main/rules/config_file.h"
#include "studio/main/rules/screen_object.h"

namespace nivora::studio {

std::optional<std::string> CheckName(std::string_view name) {
    const std::string trimmed = Trim(name);
    if (trimmed.empty()) return "You must enter a name.";
    // The scan covers the untrimmed name, so a tab before "abc" is refused, not trimmed away.
    // Unsigned bytes matter: as negative chars, accented letters would count as below 0x20.
    for (unsigned char c : std::string(name)) {
        if (c < 0x20 || c == 0x7F)
            return "A name cannot hold control characters.";
        if (c == '\\' || c == '/' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|')
            return "A name cannot hold any of the characters \\ / : * ? \" < > |";
        if (c == '.') return "A name cannot hold a dot (\".\").";
    }
    if (trimmed.find(kLauncherPrefix) != std::string::npos)
        return "A name cannot hold \"" + std::string(kLauncherPrefix) + "\".";
    return std::nullopt;
}

} // namespace nivora::studio
