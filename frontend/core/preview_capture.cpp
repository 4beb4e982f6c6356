#include "frontend/core/preview_capture.h"

#include "frontend/core/startup.h"
#include "frontend/display/dx_display.h"
#include "platform/video/image.h"

std::string PreviewCaptureFileName(const std::string& preview_layout_path) {
    const auto at = preview_layout_path.find_last_of("\\/");
    if (at == std::string::npos) return "preview.bmp";
    return preview_layout_path.substr(0, at + 1) + "preview.bmp";
}

bool SaveScreenCapture() {
    const auto frame = g_DxDisplay.LastPresentedFrame();
    if (!frame) return false;
    const std::string name = PreviewCaptureFileName(g_strPreviewLayoutPath);
    if (nivora::video::SaveBmp(name, *frame)) return true;
    g_DxDisplay.DebugLog("The screen capture could not be written: " + name);
    return false;
}
