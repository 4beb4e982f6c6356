/*
 * Supplies the file access that layout readers use and resets layout members to their defaults,
 * taking most of them from the FixedLayoutKeys table.
 */
#include "frontend/display/layout_fields.h"

#include "frontend/display/layout_fixed_keys.h"
#include "platform/files/files.h"

LayoutFolder LayoutFolder::OnDisk(std::string dir) {
    return {std::move(dir), [](const std::string& path) { return nivora::files::ReadWholeFile(path); }};
}

LayoutFolder LayoutFolder::None() {
    return {"", [](const std::string&) { return std::optional<std::string>{}; }};
}

void CLayoutFileFields::SetLayoutDefaults(bool file_reset_only) {
    m_bLoopMp3 = "YES";
    m_nLayoutControl = 1;
    m_bBackgroundMusic = "NO";
    if (file_reset_only) return;
    for (const auto& key : FixedLayoutKeys()) {
        // A table entry without a text member must have a number member, since that pointer is
        // used unchecked.
        if (key.text_member != nullptr)
            this->*key.text_member = std::string(key.text_default);
        else
            this->*key.number_member = key.number_default;
    }
    m_bItemLayout = false;
}
