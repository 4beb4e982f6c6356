#include "frontend/display/render_services.h"

#include "platform/system/system.h"

std::uint32_t CNoRenderServices::TickCount() {
    return nivora::sys::TickCount();
}

namespace {

IRenderServices* g_pRenderServices = nullptr;

} // namespace

void SetRenderServices(IRenderServices* services) {
    g_pRenderServices = services;
}

IRenderServices& RenderServices() {
    static CNoRenderServices none;
    return g_pRenderServices != nullptr ? *g_pRenderServices : none;
}
