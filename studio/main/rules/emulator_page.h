// "Emulator options" of a screen: the launch flags of the table (setting_pages.h), the ROM=>CODE
// transformation file and the extension list, whose entries are the file's "EXT=" lines.
#pragma once

#include <string>
#include <vector>

#include "studio/main/rules/setting_fields.h"

namespace nivora::studio {

struct EmulatorPage {
    FieldValues flags;                    // rows of EmulatorFlagFields()
    std::vector<std::string> extensions;  // the text after "EXT=" of each extension line
};

// Every line beginning with "EXT=" (exact case) gives one entry, in file order.
EmulatorPage LoadEmulatorPage(const ConfigFile& lines);
// The flags, TRANSFILE, ROMEXTENSION, MULTIEXTENSION ("YES" with at least one entry); then every
// "EXT=" line is dropped and one is appended per entry, so they end up together at the end.
void SaveEmulatorPage(ConfigFile& lines, const EmulatorPage& page);

// The transformation files offered: every "*.emu" of FOLDER in listing order. A configured name that
// no file matches is offered too (first), so opening and confirming never changes it.
std::vector<std::string> TransformationChoices(const std::string& folder, const std::string& configured);

} // namespace nivora::studio
