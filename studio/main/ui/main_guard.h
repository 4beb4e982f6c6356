// The main window's error handler: a command that stops on an error shows its text and the
// window stays usable.
#pragma once

#include <exception>

#include "studio/main/ui/nivora_studio_main.h"

template <typename F> void TNivoraStudioMain::Guard(F&& command) {
    try {
        command();
    } catch (const std::exception& e) {
        services_.prompts.Message(e.what());
    }
}
