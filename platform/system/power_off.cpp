// platform/system power-off through systemd-logind (sd-bus).
#include "platform/system/power_off.h"

#include <systemd/sd-bus.h>

#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>

namespace nivora::sys {
namespace {

struct PowerOffState {
    std::mutex mutex;
    std::function<PowerOffResult()> hook;
};

PowerOffState& State() {
    static PowerOffState state;
    return state;
}

constexpr std::uint64_t kCallTimeoutUs = 5'000'000;

PowerOffResult AskLogind() {
    sd_bus* bus = nullptr;
    if (const int r = sd_bus_open_system(&bus); r < 0) {
        return {false, std::string("cannot reach the system bus: ") + strerror(-r)};
    }
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* call = nullptr;
    sd_bus_message* reply = nullptr;
    PowerOffResult result;
    // PowerOff(interactive): false, so logind refuses rather than asking for a password on a
    // cabinet that has no one to type it.
    int r = sd_bus_message_new_method_call(bus, &call, "org.freedesktop.login1",
                                           "/org/freedesktop/login1",
                                           "org.freedesktop.login1.Manager", "PowerOff");
    if (r >= 0) r = sd_bus_message_append(call, "b", 0);
    if (r >= 0) r = sd_bus_call(bus, call, kCallTimeoutUs, &error, &reply);
    if (r >= 0) {
        result.requested = true;
    } else if (sd_bus_error_is_set(&error)) {
        result.reason = std::string(error.name) + (error.message ? std::string(": ") + error.message : "");
    } else {
        result.reason = std::string("power-off request failed: ") + strerror(-r);
    }
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
    sd_bus_message_unref(call);
    sd_bus_flush_close_unref(bus);
    return result;
}

}  // namespace

PowerOffResult RequestPowerOff() {
    std::function<PowerOffResult()> hook;
    {
        std::lock_guard lock(State().mutex);
        hook = State().hook;
    }
    return hook ? hook() : AskLogind();
}

void SetPowerOffHook(std::function<PowerOffResult()> hook) {
    std::lock_guard lock(State().mutex);
    State().hook = std::move(hook);
}

}  // namespace nivora::sys
