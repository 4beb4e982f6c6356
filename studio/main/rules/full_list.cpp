/*
 * Builds the game list from a fixed table of ROM names and titles. Each call makes a fresh vector
 * with the column header first and the games after it in table order, so the caller may change its
 * copy freely.
 */
#include "studio/main/rules/full_list.h"

#include <array>
#include <utility>

namespace nivora::studio {

std::vector<std::string> BuiltInFullList() {
    // The row count is part of the type and must change with the rows: with fewer rows the spare
    // pairs would hold null pointers, from which no string can be built below.
    static constexpr std::array<std::pair<const char*, const char*>, 24> kGames = {{
        {"1942", "1942 (Revision B)"},
        {"1943", "1943: The Battle of Midway (Euro)"},
        {"asteroid", "Asteroids (rev 4)"},
        {"bublbobl", "Bubble Bobble"},
        {"centiped", "Centipede (revision 4)"},
        {"defender", "Defender (Red label)"},
        {"dkong", "Donkey Kong (US set 1)"},
        {"dkongjr", "Donkey Kong Junior (US)"},
        {"frogger", "Frogger"},
        {"galaga", "Galaga (Namco rev. B)"},
        {"galaxian", "Galaxian (Namco set 1)"},
        {"gauntlet", "Gauntlet (rev 14)"},
        {"invaders", "Space Invaders / Space Invaders M"},
        {"joust", "Joust (White/Green label)"},
        {"mspacman", "Ms. Pac-Man"},
        {"outrun", "Out Run (sitdown/upright, Rev B)"},
        {"pacman", "Pac-Man (Midway)"},
        {"qbert", "Q*bert (US set 1)"},
        {"robotron", "Robotron: 2084 (Solid Blue label)"},
        {"sf2", "Street Fighter II: The World Warrior (World 910522)"},
        {"tempest", "Tempest (rev 3, Revised Hardware)"},
        {"tetris", "Tetris (set 4, Japan, System 16A)"},
        {"tmnt", "Teenage Mutant Ninja Turtles (World 4 Players)"},
        {"xmen", "X-Men (4 Players ver UBB)"},
    }};
    std::vector<std::string> out{"Name:     Description:"};
    for (const auto& [rom, title] : kGames) {
        std::string line = rom;
        // Pads to column 10, where the header's second column starts, and by at least one blank:
        // "1942" gets six, a ten-letter name would get one.
        line.resize(std::max<std::size_t>(line.size() + 1, 10), ' ');
        out.push_back(line + "\"" + title + "\"");
    }
    return out;
}

} // namespace nivora::studio
