// Windows face names to installed font files, through fontconfig.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nivora::text::detail {

struct ResolvedFace {
    std::string path;
    int index = 0;             // face index inside the file
    std::string family;        // the family actually used
    bool synthetic_bold = false;    // bold asked for, the file has none: embolden
    bool synthetic_italic = false;  // italic asked for, the file has none: slant
};

// The installed font for FACE (UTF-8), in this order: the face itself when it is installed; its
// metric twin from our table of Windows faces; a substitute that fontconfig's own rules give for the
// name; DejaVu Sans; whatever scalable font fontconfig offers at all. Empty when none can be found.
// Results are cached by name and style.
std::optional<ResolvedFace> ResolveFace(std::string_view face, bool bold, bool italic);

// The metric twin of a Windows face name ("" when the table has none). Matching ignores case and
// blanks.
std::string_view WindowsFaceTwin(std::string_view face);

}  // namespace nivora::text::detail
