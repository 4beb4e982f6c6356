// The part of a configuration's activation that fills the configuration record and the lookup
// tables: the plug-and-play redirection, the screen file over fresh defaults, the global file, the
// forced display mode and the four key/value tables.
#pragma once

#include <string>

extern std::string g_strActiveConfigName;
extern std::string g_strListPosConfigName;
extern bool g_bCloneListLoaded;

// Redirects a module chosen on the plug-and-play screen to its configuration and marks the
// plug-and-play chooser itself. NAME is changed in place; the newest history entry follows it.
void RedirectPlugAndPlayName(std::string& name);

// Resets g_Config to its defaults and reads NAME and the global file into it; 0 when NAME does not
// exist (after the reader's message).
int ReadConfigurationFiles(const std::string& name);

// The record's share of an activation, in order: the active name, the plug-and-play redirection,
// the configuration files and the lookup tables. 0 when the configuration file does not exist.
int LoadConfigurationRecord(const std::string& name);

// Loads the clone list, the layout map, the title table and the translation table as the record
// now asks.
void LoadLookupTables(const std::string& name);
