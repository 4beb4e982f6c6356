// The row tables of the setting pages: the screen's "Options" pages, the layout folders and the
// project's "Global Options". Each row is a key with its control's caption and rule (setting_fields.h);
// the rows are written in table order. The pages whose rules do not fit a table (the emulator's
// extensions, the video mode, the screen saver, the input kind) have their own files.
#pragma once

#include <span>

#include "studio/main/rules/setting_fields.h"

namespace nivora::studio {

// "Options" of a screen.
std::span<const SettingField> MiscellaneousFields();   // "Miscellaneous"
std::span<const SettingField> DisplayOptionFields();   // "Display options"
std::span<const SettingField> SmartTextFields();       // "Smart Text"
std::span<const SettingField> HQVideoFields();         // "HQVideo "
std::span<const SettingField> AutoCommandFields();     // "Auto External Command"
std::span<const SettingField> UserCommandFields();     // "User External Command"
std::span<const SettingField> EmulatorFlagFields();    // "Emulator options" without its extension list

// "Layout Folder" of a screen.
std::span<const SettingField> LayoutFolderFields();

// "Global Settings" of a project.
std::span<const SettingField> GlobalOptionFields();    // "Global Options" without the password

// The colour value of the system's window text, the fonts' colour until a screen sets one.
inline constexpr std::string_view kWindowTextColour = "-2147483640";

// The page captions of the two tabbed hosts, in tab order, and the order in which their pages load
// and save (a later page wins where two write one key).
std::span<const std::string_view> OptionsTabCaptions();
std::span<const std::string_view> OptionsPageOrder();
std::span<const std::string_view> GlobalTabCaptions();
std::span<const std::string_view> GlobalPageOrder();

} // namespace nivora::studio
