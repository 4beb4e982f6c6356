#include "frontend/program/program_main.h"

#include "frontend/core/command_line.h"
#include "frontend/program/application.h"

int NivoraMain(int argc, const char* const* argv) {
    ApplyCommandTail(ParseCommandTail(JoinCommandTail(argc, argv)));
    CApplication application;
    return application.Run();
}
