// Converts decoded pictures to RGB565 at a chosen size (swscale, bilinear), keeping its scaler
// from one frame to the next while the sizes and the pixel format stay the same.
#pragma once

#include "platform/media/private/ffmpeg.h"
#include "platform/video/surface.h"

namespace nivora::media::detail {

class PictureConverter {
public:
    // Writes FRAME into OUT, which must already have the wanted size (the picture is scaled to it
    // whatever its own size, so nothing is ever written outside OUT). false when the frame's format
    // cannot be converted; OUT is then left as it was.
    bool Convert(const AVFrame& frame, video::Surface& out);

private:
    ScalePtr scaler_;
    int src_width_ = 0;
    int src_height_ = 0;
    int src_format_ = -1;
    int dst_width_ = 0;
    int dst_height_ = 0;
};

}  // namespace nivora::media::detail
