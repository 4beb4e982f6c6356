/*
 * Runs the program from command line to exit code. The arguments are applied first, then the
 * queue, the list displays and the render services are set up, because InitFrontEnd comes after
 * them. The message loop is entered only when start-up reports Ready; a missing configuration
 * exits with 0, a missing display with 1, and otherwise the loop's result is returned. Each
 * outcome passes through the same teardown at the end.
 */
#include "frontend/core/program_main.h"

#include <chrono>
#include <thread>

#include "frontend/core/command_line.h"
#include "frontend/core/front_end_state.h"
#include "frontend/core/program_front_end.h"
#include "frontend/core/program_launch.h"
#include "frontend/core/program_layout_lists.h"
#include "frontend/core/program_list_displays.h"
#include "frontend/core/program_render_services.h"
#include "frontend/core/program_startup_host.h"
#include "frontend/core/startup.h"
#include "frontend/core/window_procedure.h"
#include "frontend/display/avi_player.h"
#include "frontend/display/dx_display.h"
#include "frontend/display/video_stream.h"
#include "frontend/lists/marquee_list.h"
#include "frontend/display/gdi_text.h"
#include "platform/video/display.h"
#include "frontend/lists/start_lists.h"
#include "frontend/scripting/config_script_services.h"
#include "platform/events/sdl_source.h"
#include "platform/input/virtual_keys.h"
#include "platform/system/system.h"

int NivoraMain(int argc, const char* const* argv) {
    ApplyCommandTail(ParseCommandTail(JoinCommandTail(argc, argv)));

    nivora::events::SdlMessageSource events;
    nivora::events::MessageQueue queue;
    queue.SetSource(&events);
    nivora::display::InstallSpritePlaceholderText();
    InstallProgramListDisplays();
    RegisterListWidgets();
    CProgramRenderServices render_services;
    // Registers the address of a local, which is why it is replaced by null before the function
    // returns.
    SetRenderServices(&render_services);

    CProgramStartupHost host(&queue);
    CStartListServices lists;
    CNoScriptServices scripts;
    int exit_code = 0;
    switch (InitFrontEnd({host, lists, scripts})) {
    case StartupResult::NoConfiguration:
        break;
    case StartupResult::NoDisplay:
        exit_code = 1;
        break;
    case StartupResult::Ready: {
        nivora::sys::Trace("\r\n#PLUGIN:_Init\r\n");
        CProgramFrontEnd front_end(queue);
        FrontEndContext context{front_end.Services(), queue,
                                [](int low, int high) { return g_DxDisplay.GetRandomNumber(low, high); },
                                [](unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }};
        exit_code = RunMessageLoop(context);
        // Must come while the queue still exists, since the game watch posts to it.
        ShutdownProgramLaunch();
        break;
    }
    }
    // The players' threads, the window and everything that holds it go before SDL's event
    // subsystem does.
    StopAllVideoStreams();
    StopBackgroundVideo();
    CloseFullScreenVideo();
    // Surfaces are released before the window they are shown in is closed.
    g_DxDisplay.ReleaseAll();
    if (g_DxDisplay.m_hWnd != nullptr) {
        g_DxDisplay.m_hWnd->Close();
        g_DxDisplay.m_hWnd = nullptr;
    }
    SetRenderServices(nullptr);
    // Detaches the source while both objects are alive.
    queue.SetSource(nullptr);
    return exit_code;
}
