// Where the screen capture "preview.bmp" goes: next to the previewed layout file, for the studio's
// layout preview; without a previewed layout, in the cabinet folder (never at the file system root).
#pragma once

#include <string>

std::string PreviewCaptureFileName(const std::string& preview_layout_path);
