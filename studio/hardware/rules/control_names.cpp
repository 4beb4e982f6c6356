#include "studio/hardware/rules/control_names.h"

namespace nivora::studio::hardware {

namespace {

std::vector<std::string> BuildNames() {
    static const char* const kSuffixes[kNamesPerPlayer] = {
        "BUTTON 1", "BUTTON 2", "BUTTON 3",    "BUTTON 4",  "BUTTON 5",     "BUTTON 6",
        "BUTTON 7", "BUTTON 8", "START",       "COIN",      "JOYUP",        "JOYUPRIGHT",
        "JOYRIGHT", "JOYDOWNRIGHT", "JOYDOWN", "JOYDOWNLEFT", "JOYLEFT",    "JOYUPLEFT",
        "CUSTOM1",  "CUSTOM2",  "CUSTOM3",     "CUSTOM4"};
    std::vector<std::string> names;
    names.reserve(kControlNameCount);
    names.emplace_back(kNothing);
    for (int p = 1; p <= kPlayers; ++p) {
        if (p > 1) names.emplace_back(36, '-');
        for (const char* suffix : kSuffixes) names.push_back(PlayerText(p) + " " + suffix);
    }
    return names;
}

} // namespace

const std::vector<std::string>& CabinetControlNames() {
    static const std::vector<std::string> names = BuildNames();
    return names;
}

const std::vector<std::string>& PlayerControlNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& name : CabinetControlNames())
            if (PlayerOfName(name) != 0) out.push_back(name);
        return out;
    }();
    return names;
}

int FindControlIndex(std::string_view name) {
    const auto& names = CabinetControlNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string PlayerText(int player) { return "PLAYER " + std::to_string(player); }
std::string ButtonName(int player, int button) { return PlayerText(player) + " BUTTON " + std::to_string(button); }
std::string CoinName(int player) { return PlayerText(player) + " COIN"; }

int PlayerOfName(std::string_view name) {
    for (int p = 1; p <= kPlayers; ++p)
        if (name.find(PlayerText(p)) != std::string_view::npos) return p;
    return 0;
}

} // namespace nivora::studio::hardware
