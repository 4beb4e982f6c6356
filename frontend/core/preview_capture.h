// Where the screen capture "preview.bmp" goes: next to the previewed layout file, for the studio's
// layout preview; without a previewed layout, in the cabinet folder (never at the file system root).
#pragma once

#include <string>

std::string PreviewCaptureFileName(const std::string& preview_layout_path);

// Writes the last presented frame to PreviewCaptureFileName(g_strPreviewLayoutPath); false (with a
// trace line) when nothing was presented yet or the file cannot be written.
bool SaveScreenCapture();
