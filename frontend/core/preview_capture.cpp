#include "frontend/core/preview_capture.h"

std::string PreviewCaptureFileName(const std::string& preview_layout_path) {
    const auto at = preview_layout_path.find_last_of("\\/");
    if (at == std::string::npos) return "preview.bmp";
    return preview_layout_path.substr(0, at + 1) + "preview.bmp";
}
