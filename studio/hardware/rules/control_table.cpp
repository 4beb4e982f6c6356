#include "studio/hardware/rules/control_table.h"

#include "platform/files/files.h"
#include "studio/hardware/rules/control_names.h"

namespace nivora::studio::hardware {

namespace {

const char* const kTwoWay[] = {"JOYLEFT", "JOYRIGHT"};
const char* const kVerticalTwoWay[] = {"JOYUP", "JOYDOWN"};
const char* const kFourWay[] = {"JOYUP", "JOYDOWN", "JOYLEFT", "JOYRIGHT"};
const char* const kEightWay[] = {"JOYUP",     "JOYDOWN",     "JOYLEFT",    "JOYRIGHT",
                                 "JOYUPLEFT", "JOYDOWNLEFT", "JOYUPRIGHT", "JOYDOWNRIGHT"};

template <std::size_t N>
void AddDirections(int player, const char* const (&directions)[N], std::vector<std::string>& out) {
    for (const char* d : directions) out.push_back(PlayerText(player) + " " + d);
}

// "2", "4", "8", "vertical2", "3 (half4)", "5 (half8)", "16" as "2way", "vjoy"... suffixes.
struct Ways {
    bool vertical = false;
    int count = 8;
};

Ways ReadWays(std::string_view ways) {
    Ways out;
    if (ways.empty()) return out;
    if (ways.starts_with("vertical")) {
        out.vertical = true;
        out.count = 2;
        return out;
    }
    int n = 0;
    std::size_t i = 0;
    while (i < ways.size() && ways[i] >= '0' && ways[i] <= '9' && n < 100) n = n * 10 + (ways[i++] - '0');
    if (ways.find("half4") != std::string_view::npos) n = 4;
    if (ways.find("half8") != std::string_view::npos) n = 8;
    if (ways.starts_with("strange2")) n = 2;
    out.count = n <= 2 && n > 0 ? 2 : n <= 4 && n > 0 ? 4 : 8;
    return out;
}

} // namespace

std::string ControlValue(std::string_view type_text, std::string_view ways_text) {
    const std::string type = files::ToLowerAscii(type_text);
    const std::string ways = files::ToLowerAscii(ways_text);
    if (type.empty()) return {};
    if (type == "joy" || type == "doublejoy") {
        const Ways w = ReadWays(ways);
        return std::string(w.vertical ? "v" : "") + type + std::to_string(w.count) + "way";
    }
    if (type == "triplejoy") return "doublejoy" + std::to_string(ReadWays(ways).count) + "way";
    return type;
}

std::vector<std::string> JoystickControls(int player, std::string_view value) {
    std::vector<std::string> out;
    if (value == "joy2way" || value == "paddle" || value == "wheel") {
        AddDirections(player, kTwoWay, out);
    } else if (value == "vjoy2way") {
        AddDirections(player, kVerticalTwoWay, out);
    } else if (value == "joy4way" || value == "stick") {
        AddDirections(player, kFourWay, out);
    } else if (value == "joy8way" || value == "trackball") {
        AddDirections(player, kEightWay, out);
    } else if (value == "lightgun") {
        out.push_back(PlayerText(player) + " CUSTOM1");
    } else if (value.starts_with("doublejoy") || value.starts_with("vdoublejoy")) {
        const int first = player == 1 ? 1 : 3;
        for (int p = first; p <= first + 1; ++p) {
            if (value == "doublejoy2way") AddDirections(p, kTwoWay, out);
            else if (value == "vdoublejoy2way") AddDirections(p, kVerticalTwoWay, out);
            else if (value == "doublejoy4way") AddDirections(p, kFourWay, out);
            else if (value == "doublejoy8way") AddDirections(p, kEightWay, out);
        }
    }
    return out;
}

int GpWizModeNumber(std::string_view value) {
    if (value == "joy8way" || value == "doublejoy8way" || value == "dial") return 3;
    if (value == "joy4way" || value == "doublejoy4way" || value == "stick") return 4;
    if (value == "joy2way" || value == "doublejoy2way") return 6;
    if (value == "vjoy2way" || value == "vdoublejoy2way") return 7;
    return 1;
}

bool IsStickValue(std::string_view value) { return !JoystickControls(1, value).empty(); }

} // namespace nivora::studio::hardware
