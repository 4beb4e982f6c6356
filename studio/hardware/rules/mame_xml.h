// MAME's XML game list, read as XML with a streaming parser (expat): one record per runnable game,
// handed over as soon as its element ends, so a listing of any size is read in little memory.
//
// Games are "game" elements (older listings) or "machine" elements (today's). Devices
// (isdevice="yes"), BIOS sets (isbios="yes") and sets that cannot run (runnable="no") are skipped, and
// so is a game whose name is no plain ROM name (it would not be a safe file name). Controls come
// either from the old attributes of "input" (players, buttons, coins, control="joy8way") or from
// "control" elements inside it (type, ways, player, buttons). An attribute that is absent counts as
// none: no buttons, no control.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nivora::studio::hardware {

struct ListedControl {
    std::string value; // the control value (control_table.h), "" when the element had no type
    int player = 0;    // 1 and up; 0 when the element names no player (it serves every player)
    int buttons = -1;  // -1 when the element names no buttons
    bool operator==(const ListedControl&) const = default;
};

struct MachineRecord {
    std::string name;          // lower case
    int players = 0;           // absent: 0
    int coins = 0;             // absent: 0
    int input_buttons = -1;    // the input's buttons attribute; -1 when absent
    std::string input_control; // the input's control attribute as a control value; "" when absent
    std::vector<ListedControl> controls; // the control elements, in listing order
    bool operator==(const MachineRecord&) const = default;
};

struct ListingSummary {
    bool ok = false;           // the whole file was read and is well-formed XML
    bool cancelled = false;    // the callback asked to stop
    std::string error;         // why not ok: "line 12: not well-formed (invalid token)", "cannot open ..."
    std::uint64_t games = 0;   // records handed over
    std::uint64_t skipped = 0; // devices, BIOS sets, sets that cannot run
    std::vector<std::string> bad_names; // names refused as file names (at most 20 kept)
    std::uint64_t bad_name_count = 0;
};

// Reads the listing at PATH (Windows or native form) and calls ON_GAME for each game in order; a false
// answer stops the reading (summary.cancelled). ON_PROGRESS, when given, gets the bytes read so far
// and the file's size after every chunk.
using GameCallback = std::function<bool(const MachineRecord&)>;
using ProgressCallback = std::function<void(std::uint64_t done, std::uint64_t total)>;
ListingSummary ReadMameListing(std::string_view path, const GameCallback& on_game,
                               const ProgressCallback& on_progress = {});
// The same over bytes in memory (tests, fuzzing).
ListingSummary ReadMameListingText(std::string_view text, const GameCallback& on_game);

// A MAME name that may become a file name: 1 to 32 characters of a-z, 0-9 and "_" (lower case).
bool IsPlainRomName(std::string_view name);

} // namespace nivora::studio::hardware
