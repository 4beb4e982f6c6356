#include "platform/media/private/picture_converter.h"

namespace nivora::media::detail {

bool PictureConverter::Convert(const AVFrame& frame, video::Surface& out) {
    if (out.Empty() || frame.width <= 0 || frame.height <= 0 || frame.data[0] == nullptr) {
        return false;
    }
    if (!scaler_ || src_width_ != frame.width || src_height_ != frame.height || src_format_ != frame.format ||
        dst_width_ != out.Width() || dst_height_ != out.Height()) {
        scaler_.reset(sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), out.Width(),
                                     out.Height(), AV_PIX_FMT_RGB565, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler_) {
            src_format_ = -1;
            return false;
        }
        src_width_ = frame.width;
        src_height_ = frame.height;
        src_format_ = frame.format;
        dst_width_ = out.Width();
        dst_height_ = out.Height();
    }
    std::uint8_t* dst[4] = {reinterpret_cast<std::uint8_t*>(out.Data()), nullptr, nullptr, nullptr};
    const int dst_stride[4] = {out.Pitch() * 2, 0, 0, 0};
    const int rows = sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, dst, dst_stride);
    return rows == out.Height();
}

}  // namespace nivora::media::detail
