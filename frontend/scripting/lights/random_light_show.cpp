#include "frontend/scripting/lights/random_light_show.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <random>

#include "platform/ledwiz/ledwiz.h"

LightRandom MakeLightRandom() {
    struct Generator {
        std::mutex mutex;
        std::mt19937 engine{std::random_device{}()};
    };
    auto generator = std::make_shared<Generator>();
    return [generator](int low, int high) {
        if (high <= low) return low;
        std::lock_guard lock(generator->mutex);
        return std::uniform_int_distribution<int>(low, high - 1)(generator->engine);
    };
}

bool RunRandomLightShow(nivora::ledwiz::LedWiz& boards, ILightClock& clock, CLightStop& stop,
                        const LightRandom& random, int delay_low_ms, int delay_high_ms,
                        const std::function<bool()>& repeat) {
    do {
        bool slept = false;
        for (int device_id = 0xF0; device_id <= 0xFF; ++device_id) {
            const int delay = delay_high_ms > delay_low_ms ? random(delay_low_ms, delay_high_ms) : delay_low_ms;
            if (delay > 0) slept = true;
            if (!clock.Sleep(static_cast<std::uint32_t>(std::max(delay, 0)), stop)) return false;
            std::array<int, 32> levels{};
            for (int& level : levels) level = random(0, 48);
            boards.PBA(device_id, levels);
            const int bank1 = random(0, 255);
            const int bank2 = random(0, 255);
            const int bank3 = random(0, 255);
            const int bank4 = random(0, 255);
            boards.SBA(device_id, bank1, bank2, bank3, bank4, random(1, 7));
        }
        if (stop.Requested()) return false;
        if (!repeat()) break;
        // Delays of 0 must not keep a processor busy while the saver lasts.
        if (!slept && !clock.Sleep(kLedIdlePassMs, stop)) return false;
    } while (true);
    boards.APPLY();
    return true;
}
