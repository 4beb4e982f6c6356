/*
 * Implements the clock and program-starter interfaces with the machine's real time and process
 * start.
 */
#include "studio/main/rules/prompts.h"

#include <ctime>

#include "platform/system/system.h"

namespace nivora::studio {

std::string SystemClock::Today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // "%x" follows the program's LC_TIME locale; in the default "C" locale it gives month/day/year
    // with two digits each.
    std::strftime(text, sizeof text, "%x", &local);
    return text;
}

unsigned SystemClock::TickCount() const { return sys::TickCount(); }

bool SpawnStarter::Start(const process::StartRequest& request) { return process::Start(request).ok(); }

} // namespace nivora::studio
