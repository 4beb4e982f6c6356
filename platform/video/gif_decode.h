// platform/video: the first image of a GIF file, decoded with giflib.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/video/surface.h"

namespace nivora::video {

// True when BYTES start with a GIF signature.
bool IsGif(std::string_view bytes);

// The first image of the GIF in BYTES at its own size, as RGB565; the transparent colour of its
// graphic control block reads as black (0). Lines after damaged image data stay black. Nullopt,
// with the reason in ERROR, when the file holds no readable image or its size is out of range.
std::optional<Surface> DecodeGif(std::string_view bytes, std::string* error);

}  // namespace nivora::video
