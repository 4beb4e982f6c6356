// The per-game light profile (".led" files): which outputs of which boards are on and how bright.
//
// A line is one command; a line starting with "//" is a comment. The command word is the text between
// the line's first "/" and its first ":" (the text before the "/" names the cabinet control and is
// not read), or the text before the ":" when no "/" comes before it:
//     [control/]PB:board,port;level     [control/]SB:board,port     [control/]PULSE:board,speed
// The word is compared exactly, with case; other words are skipped. The fields are read with
// LenientNumber. A line whose ":" is missing, or whose "," (and for PB ";") is missing or does not
// follow in that order, is skipped as a whole.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LedProfileCommand {
    enum class Kind { PB, SB, PULSE };
    Kind kind = Kind::SB;
    int board = 0;
    int port = 0;   // PB and SB
    int value = 0;  // PB: the level as written; PULSE: the speed
    bool operator==(const LedProfileCommand&) const = default;
};

// The commands of a profile's bytes (any line ends), in file order.
std::vector<LedProfileCommand> ParseLedProfile(std::string_view bytes);

// The profile for GAME in the Windows folder LEDWIZ_DIR: LEDWIZ_DIR + "\" + GAME + ".led" when
// EXISTS says it is there, else LEDWIZ_DIR + "\_Default.led" when that is, else nothing.
std::optional<std::string> FindLedProfile(const std::string& ledwiz_dir, const std::string& game,
                                          const std::function<bool(const std::string&)>& exists);
