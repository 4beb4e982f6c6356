// platform/system power-off: switching the cabinet off at the end of a session.
//
// Stands in for the shutdown privilege and ExitWindowsEx. The request goes to systemd-logind's
// PowerOff method on the system bus, made as the user the program runs as (logind's policy decides
// whether that user may; the program never needs to be root for it). The request does not wait for
// the machine to go down: logind answers once it has accepted the request, and the caller goes on
// with its own clean-up while the system shuts down around it.
#pragma once

#include <functional>
#include <string>

namespace nivora::sys {

struct PowerOffResult {
    bool requested = false;  // logind accepted the request
    std::string reason;      // why not, when refused (bus unreachable, policy denied...), UTF-8
};

// Asks logind to power off. Never blocks longer than the bus call's time-out (a few seconds).
PowerOffResult RequestPowerOff();

// Replaces the request (tests record it); an empty function restores the real one.
void SetPowerOffHook(std::function<PowerOffResult()> hook);

}  // namespace nivora::sys
