/*
 * Passes the list code's drawing, sleeping and sound requests on to the display engine and the
 * core, and registers the two adapters that do so.
 */
#include "frontend/core/program_list_displays.h"

#include <chrono>
#include <thread>

#include "frontend/core/front_end_state.h"
#include "frontend/core/ui_sounds.h"
#include "frontend/display/dx_display.h"

void CProgramNoticeDisplay::Clear(std::uint32_t colour) { g_DxDisplay.Clear(colour); }

void CProgramNoticeDisplay::DrawTextAt(int x, int y, const std::string& text, int font_width, int font_height,
                                       std::uint32_t colour) {
    g_DxDisplay.DrawTextAt(x, y, text, font_width, font_height, colour);
}

void CProgramNoticeDisplay::Present(int width, int height) {
    // The back buffer is made the target at the given size before it is shown.
    g_DxDisplay.SetRenderTarget(g_DxDisplay.m_pBack, width, height);
    g_DxDisplay.Present();
}

void CProgramNoticeDisplay::SleepMs(unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool CProgramListHost::IsFilterMode() const { return g_bFilterMode; }

void CProgramListHost::PlayUiSound(const std::string& name) { ::PlayUiSound(name); }

void InstallProgramListDisplays() {
    // Static because the list code is given bare addresses, which must stay valid after this
    // function returns.
    static CProgramNoticeDisplay notice;
    static CProgramListHost host;
    SetNoticeDisplay(&notice);
    SetListHost(&host);
}
