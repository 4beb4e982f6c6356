#include "frontend/program/program_display_control.h"

#include <chrono>
#include <thread>

#include "frontend/display/dx_display.h"
#include "platform/video/cursor.h"

void CProgramDisplayControl::ShowCursor(bool show) { nivora::video::SetCursorVisible(show); }

void CProgramDisplayControl::UseCrossCursor() { nivora::video::UseCrossCursor(); }

void CProgramDisplayControl::SleepMs(unsigned milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int CProgramDisplayControl::Random(int low, int high) { return g_DxDisplay.GetRandomNumber(low, high); }
