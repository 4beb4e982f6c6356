// MAME's XML game list from outside: every game record read, turned into lit controls and modes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "studio/hardware/rules/gpwiz_modes.h"
#include "studio/hardware/rules/light_generator.h"
#include "studio/hardware/rules/mame_xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace nivora::studio::hardware;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> map = {"1/1:PLAYER 1 COIN,48;2", "1/2:PLAYER 1 JOYUP,20;2"};
    (void)ReadMameListingText(text, [&](const MachineRecord& game) {
        (void)GameLightLines(game, map);
        (void)GpWizModeLine(game.name, GpWizControlOf(game), 10);
        return true;
    });
    return 0;
}
