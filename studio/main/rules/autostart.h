// Starting the front end with the desktop session: an XDG autostart entry
// ($XDG_CONFIG_HOME/autostart, by default ~/.config/autostart) named after the value name.
#pragma once

#include <filesystem>
#include <string>

#include "studio/main/rules/prompts.h"

namespace nivora::studio {

// The autostart folder: $XDG_CONFIG_HOME/autostart, else $HOME/.config/autostart.
std::filesystem::path AutostartFolder();
// The entry file of VALUE_NAME ("NivoraFE.desktop").
std::filesystem::path AutostartEntry(const std::string& value_name);

// Writes the entry that starts PROGRAM, then says so. Throws StudioError when it cannot be written.
void AddToStartup(Prompts& prompts, const std::string& value_name, const std::string& program, bool run_once);
// Removes the entry: "Key not found" when there is none, the confirmation when it went.
void RemoveFromStartup(Prompts& prompts, const std::string& value_name);
// True when the entry exists and names a program.
bool IsInStartup(const std::string& value_name);

} // namespace nivora::studio
