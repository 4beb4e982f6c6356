// The layout file reader: tells the two formats apart and reads the fixed-key format.
#include "frontend/display/layout_fields.h"
#include "frontend/display/layout_fixed_keys.h"
#include "frontend/display/layout_protection.h"
#include "frontend/display/layout_text.h"
#include "platform/files/files.h"
#include "platform/system/system.h"

namespace {

using namespace nivora::layout;

// Turns the lookup into a yes or no test, which ParseLayoutText hands to UnprotectLayoutLines.
bool IsKnownFixedKey(std::string_view key) { return FindFixedLayoutKey(key) != nullptr; }

}  // namespace

// Returns 1 once the file could be read, whatever its lines held, and 0 after a message when it
// could not. Fields whose fixed keys are missing from the file keep their values, so defaults have
// to be set before.
int CLayoutFileFields::ReadLayoutFile(const std::string& path, const std::string& layout_dir) {
    const auto bytes = nivora::files::ReadWholeFile(path);
    if (!bytes) {
        nivora::sys::ShowMessage(path + " does not exist. \r\n Use NivoraManager.exe.", "Nivora");
        return 0;
    }
    ParseLayoutText(*bytes, LayoutFolder::OnDisk(layout_dir));
    return 1;
}

// A key outside the table is ignored, and a key given twice ends with its last value.
void CLayoutFileFields::ApplyFixedLayoutKey(std::string_view key, std::string_view value) {
    const FixedLayoutKey* entry = FindFixedLayoutKey(key);
    if (entry == nullptr) return;
    // The kind picks the member pointer; the other one is null and must not be dereferenced.
    switch (entry->kind) {
    case FixedLayoutKeyKind::Text: this->*entry->text_member = std::string(value); break;
    case FixedLayoutKeyKind::Integer:
    case FixedLayoutKeyKind::Colour: this->*entry->number_member = ParseLayoutInteger(value); break;
    case FixedLayoutKeyKind::PixelColour:
        this->*entry->number_member = TransparentColorToPixel(ParseLayoutInteger(value));
        break;
    }
}

void CLayoutFileFields::ParseLayoutText(std::string_view bytes, const LayoutFolder& folder) {
    const std::vector<std::string> lines = SplitLayoutLines(bytes);
    // Stays true across comment lines, so the header may follow comments. After the first setting,
    // a TAL line is just an unknown key and is ignored.
    bool first_setting_line = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsLayoutComment(lines[i])) continue;
        const auto kv = SplitLayoutKeyValue(lines[i]);
        const std::string key = nivora::files::ToUpperAscii(kv.key);
        if (first_setting_line && key == "TAL") {
            if (kv.value.substr(0, 2) == "01") {
                // The item parser gets the whole text again, header included, and not the split
                // lines.
                ParseItemLayoutText(bytes, folder);
                return;
            }
            // Every later line is protected. Its counter is as wide as the file is long, so line 256
            // and later are undone like the others and only the first line can be the header.
            const auto undone =
                UnprotectLayoutLines(std::span(lines).subspan(i + 1), ProtectionManner::First, &IsKnownFixedKey);
            // The lines are still applied after the trace; those without a known key have no
            // effect.
            if (!undone.found) TraceUnreadableProtection(undone.lines);
            for (const auto& line : undone.lines) {
                if (IsLayoutComment(line)) continue;
                const auto setting = SplitLayoutKeyValue(line);
                ApplyFixedLayoutKey(nivora::files::ToUpperAscii(setting.key), setting.value);
            }
            return;
        }
        first_setting_line = false;
        ApplyFixedLayoutKey(key, kv.value);
    }
}
