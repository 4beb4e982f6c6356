/*
 * Moves the emulator options between a screen's configuration lines and a page of flags and
 * extensions, and lists the transformation files to offer; saving changes only the lines in
 * memory, so the caller must write the file.
 */
#include "studio/main/rules/emulator_page.h"

#include <algorithm>

#include "platform/files/files.h"
#include "studio/main/rules/setting_pages.h"

namespace nivora::studio {

EmulatorPage LoadEmulatorPage(const ConfigFile& lines) {
    EmulatorPage page;
    page.flags = LoadFields(lines, EmulatorFlagFields());
    for (const auto& line : lines.lines())
        if (line.starts_with("EXT=")) page.extensions.push_back(line.substr(4));
    return page;
}

void SaveEmulatorPage(ConfigFile& lines, const EmulatorPage& page) {
    SaveFields(lines, EmulatorFlagFields(), page.flags);
    SetPageValue(lines, "MULTIEXTENSION", YesNo(!page.extensions.empty()));
    auto& all = lines.lines();
    // ConfigFile::Set reaches only the first line of a key, so repeated "EXT=" lines are rebuilt
    // directly; without the erase each save would add the entries again.
    std::erase_if(all, [](const std::string& line) { return line.starts_with("EXT="); });
    for (const auto& e : page.extensions) all.push_back("EXT=" + e);
}

std::vector<std::string> TransformationChoices(const std::string& folder, const std::string& configured) {
    std::vector<std::string> out = files::ListFolder(folder, "*.emu", files::EntryKind::File);
    const bool listed = std::any_of(out.begin(), out.end(), [&](const std::string& n) { return n == configured; });
    if (!configured.empty() && !listed) out.insert(out.begin(), configured);
    return out;
}

} // namespace nivora::studio
