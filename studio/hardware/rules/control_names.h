// The cabinet control names every lighting file uses: "<Nothing>", then for each player 1 to 4 a
// block of 22 names (eight buttons, start, coin, eight stick directions clockwise from up, four
// custom controls), with a separator of 36 hyphens between the blocks of two players.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nivora::studio::hardware {

inline constexpr int kPlayers = 4;
inline constexpr int kNamesPerPlayer = 22;
inline constexpr int kControlNameCount = 1 + kPlayers * kNamesPerPlayer + (kPlayers - 1); // 92
inline constexpr std::string_view kNothing = "<Nothing>";

// The 92 entries, in order.
const std::vector<std::string>& CabinetControlNames();
// The 88 player control names (the entries without "<Nothing>" and the separators), player 1 first.
const std::vector<std::string>& PlayerControlNames();
// Index in CabinetControlNames of the first entry equal to NAME (case counts); -1 when none is.
int FindControlIndex(std::string_view name);
// "PLAYER p" for p = 1 to 4.
std::string PlayerText(int player);
// "PLAYER p BUTTON k", "PLAYER p COIN", "PLAYER p START".
std::string ButtonName(int player, int button);
std::string CoinName(int player);
// The player (1 to 4) a name belongs to by the first "PLAYER n" it holds; 0 for none.
int PlayerOfName(std::string_view name);

} // namespace nivora::studio::hardware
