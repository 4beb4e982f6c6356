// The studio's own files of a project: "List.data" and "tree.data" (five-line records),
// "listScreens.sav" and the display names of "configdisplaynames.txt".
#pragma once

#include <string>
#include <vector>

#include "studio/main/rules/screen_object.h"

namespace nivora::studio {

// Five lines per record: name=, config=, type=, actif= (-1 or 0), icone=.
std::vector<std::string> RecordLines(const std::vector<TScreenObject>& records);
// Records of such a file: a line beginning with "name" starts one and the values of that line and the
// next four, each the text after its first "=", fill it by position. A number that does not read
// throws StudioError.
std::vector<TScreenObject> ParseRecordLines(const std::vector<std::string>& lines);

// The lines "configdisplaynames.txt" is to hold after a save: EXISTING kept as it is, followed by
// KEY "Name" for every screen whose key no existing line has (ignoring case; a launcher counts as
// present under its key with or without "$run$_").
std::vector<std::string> UpdateDisplayNames(const std::vector<std::string>& existing,
                                            const std::vector<TScreenObject>& screens);

} // namespace nivora::studio
