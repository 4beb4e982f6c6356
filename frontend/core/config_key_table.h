// The key table of the configuration record: one descriptor per key of the screen and global
// files, built from config_keys.def so that members, kinds, defaults and reset classes have one
// source.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class CFrontEndConfig;

enum class ConfigKeyKind : std::uint8_t { Text, Flag, Integer, Colour, Folder, List };
// Which default routines restore the key: both (R), only the full one (S), neither (N).
enum class ConfigResetClass : std::uint8_t { R, S, N };
// Which files may set the key.
enum class ConfigKeyPlace : std::uint8_t { Screen, Both, GlobalOnly };

struct ConfigKeyDescriptor {
    std::string_view key;
    ConfigKeyKind kind;
    std::string_view text_default;  // text, flag and folder keys
    std::int32_t number_default;    // integer and colour keys
    ConfigResetClass reset;
    ConfigKeyPlace place;
    std::string CFrontEndConfig::*text_member;  // text, flag and folder keys; else null
    std::int32_t CFrontEndConfig::*number_member;  // integer and colour keys; else null

    bool InScreenFile() const { return place != ConfigKeyPlace::GlobalOnly; }
    bool InGlobalFile() const { return place != ConfigKeyPlace::Screen; }
};

// Every key, in table order.
std::span<const ConfigKeyDescriptor> ConfigKeyTable();
// The descriptor of an upper-cased KEY (exact match), or null.
const ConfigKeyDescriptor* FindConfigKey(std::string_view key);
