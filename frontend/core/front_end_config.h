// The front end's configuration record: one member for every key of the screen configuration and
// global files, the per-game command table, the key map of the key file, the layout-file members,
// the credit settings of the current game and a few run-time flags. One instance, g_Config.
//
// Flags stay texts ("YES", "NO" or whatever the file said); each user compares the text itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/core/config_key_table.h"
#include "frontend/display/layout_fields.h"

// Number of named controls in the key file.
inline constexpr int kKeyMapSize = 19;

// Positions of the named controls in m_KeyMap.
enum KeyMapIndex : int {
    KEY_PLAYER1_BT1 = 0,
    KEY_PLAYER1_BT2,
    KEY_PLAYER1_BT3,
    KEY_PLAYER2_BT1,
    KEY_PLAYER2_BT2,
    KEY_PLAYER2_BT3,
    KEY_ESCAPE,
    KEY_DOWN,
    KEY_UP,
    KEY_RIGHT,
    KEY_LEFT,
    KEY_PLAYER2_START,
    KEY_PLAYER1_START,
    KEY_F11,
    KEY_CUSTOM_KEY1,
    KEY_CUSTOM_KEY2,
    KEY_CUSTOM_KEY3,
    KEY_FILTER_KEY,
    KEY_RANDOMRUN_KEY,
};

struct KeyMapEntry {
    std::string_view name;  // as written in the key file
    std::int32_t code;      // built-in virtual-key code
};
// The 19 controls in m_KeyMap order with their built-in codes.
extern const std::array<KeyMapEntry, kKeyMapSize> kKeyMapNames;

// One per-game command line: a game name (upper-cased) and the command to run for it.
struct CExceptionEntry {
    std::string name;
    std::string command;
};

class CFrontEndConfig : public CLayoutFileFields {
public:
    explicit CFrontEndConfig(std::string file_name);
    CFrontEndConfig(const CFrontEndConfig&) = default;
    CFrontEndConfig& operator=(const CFrontEndConfig&) = default;

    // Stores every built-in default (also the layout-file defaults), empties the game-information
    // lines and the per-game command table. Keys whose reset class is N keep their value.
    void SetDefaults();
    // The same, except that the keys of reset class S, the key map and most layout-file members keep
    // their values. Used when a configuration is read in place (SetFileName).
    void ResetFileDefaults();

    // Readers of the configuration files. Every reader opens, reads and closes its file in the call.
    int ReadConfigFile();
    int ReadGlobalFile(const std::string& path);
    std::string FindException(std::string_view name) const;
    std::string ReadNamedValue(const std::string& path, std::string_view key) const;
    int ReadStartConfigName(const std::string& path);
    std::string ReadRunEntry(const std::string& path) const;
    std::string ReadLastLine(const std::string& path) const;
    std::string ReadTextFile(const std::string& path) const;
    void SetFileName(const std::string& path);
    int ReadKeyFile(const std::string& path);

    // The byte-level cores of the readers (tests and fuzzing reach them without files).
    void ParseConfigText(std::string_view text);
    void ParseGlobalText(std::string_view text);
    void ParseExceptionText(std::string_view text);
    void ParseKeyText(std::string_view text);

    // Key members, declared from the key table.
#define X(KEY, member, kind, text_default, number_default, reset, place) ConfigMemberType_##kind member;
    using ConfigMemberType_Text = std::string;
    using ConfigMemberType_Flag = std::string;
    using ConfigMemberType_Folder = std::string;
    using ConfigMemberType_Integer = std::int32_t;
    using ConfigMemberType_Colour = std::int32_t;
    using ConfigMemberType_List = std::vector<std::string>;
#include "frontend/core/config_keys.def"
#undef X

    // Members that are not keys.
    std::string m_strFileName;
    std::string m_strLayoutDir;
    std::vector<CExceptionEntry> m_Exceptions;
    std::string m_bScreenMusicOn = "NO";
    std::string m_bGlobalMusicOn = "NO";
    std::array<std::int32_t, kKeyMapSize> m_KeyMap{};
    std::vector<std::string> m_aGameInfoLines;
    std::vector<std::pair<std::string, std::string>> m_aGameInfoPairs;
    std::int32_t m_nDelayBeforeInsert = 10000;
    std::int32_t m_nClickDelay = 1000;
    std::int32_t m_nStart2Credits = 0;
    std::int32_t m_nManualCreditInjection = 0;
    std::int32_t m_nInactivityTime = 180000;
    std::string m_strConfigFile = "Nivora.cfg";
    std::string m_bFrameScript = "NO";
    std::string m_bControlScript = "NO";
    std::string m_bLayerScript = "NO";
    std::string m_bInputScript = "NO";

private:
    void StoreDefaults(bool file_reset_only);
    void StoreKey(const ConfigKeyDescriptor& key, const std::string& value);
    void ApplyLines(std::string_view text, bool global_file);
};

// The record every Part of the front end reads.
extern CFrontEndConfig g_Config;
