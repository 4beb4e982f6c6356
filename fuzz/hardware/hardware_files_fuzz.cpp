// The hardware manager's text files from outside: port maps, light files, light scripts, game lists.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/files/files.h"
#include "studio/hardware/rules/light_file.h"
#include "studio/hardware/rules/light_script.h"
#include "studio/hardware/rules/port_map.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace nivora::studio::hardware;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lines = nivora::files::SplitLines(text);
    PortMap map;
    std::vector<int> bad;
    ApplyPortMapLines(lines, map, &bad);
    (void)FormatPortMap(1, map);
    std::vector<std::string> light;
    for (const auto& control : ControlsInLightFile(lines)) AddControlLines(control, lines, light);
    (void)ParseScript(lines);
    (void)GameListFromUserList(lines);
    for (const auto& line : lines) {
        (void)ScriptLineColour(line);
        (void)IsPlainGameName(line);
        (void)LookupGameTitle(line, lines);
    }
    return 0;
}
