// nivora: the cabinet front end.
#include <cstdio>
#include <exception>

#include "frontend/core/command_line.h"
#include "frontend/core/program_startup_host.h"
#include "frontend/core/startup.h"
#include "frontend/lists/start_lists.h"
#include "frontend/scripting/config_script_services.h"
#include "platform/system/system.h"

namespace {

int RunFrontEnd(int argc, const char* const* argv) {
    ApplyCommandTail(ParseCommandTail(JoinCommandTail(argc, argv)));

    CProgramStartupHost host;
    CStartListServices lists;
    CNoScriptServices scripts;
    switch (InitFrontEnd({host, lists, scripts})) {
    case StartupResult::NoConfiguration:
        return 0;
    case StartupResult::NoDisplay:
        return 1;
    case StartupResult::Ready:
        break;
    }
    nivora::sys::Trace("\r\n#PLUGIN:_Init\r\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return RunFrontEnd(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nivora: %s\n", e.what());
        return 1;
    }
}
