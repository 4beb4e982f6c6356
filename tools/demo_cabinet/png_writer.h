// A small PNG writer for the demo cabinet's generated pictures: 24-bit RGB, stored (uncompressed)
// deflate blocks, so that it needs no compression library.
#pragma once

#include <string>

#include "platform/video/surface.h"

namespace nivora::demo {

std::string EncodePng(const video::Surface& picture);

}  // namespace nivora::demo
