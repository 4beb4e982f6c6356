/*
 * Serves pictures by frame index on top of a reader that hands out frames in file order. Open
 * takes size and timing from the AVI header and leaves demuxing and decoding to MediaFile.
 * DecodeFrame turns the timestamp of a decoded frame into an index, reads forward until it reaches
 * the one asked for, and converts that picture into the caller's surface. Between calls it
 * remembers where the decoder stands and may hold back a picture that came too early, so a call's
 * result depends on the calls before it.
 */
#include "platform/media/avi_decoder.h"

#include "platform/media/private/ffmpeg.h"
#include "platform/media/private/media_file.h"
#include "platform/media/private/picture_converter.h"

namespace nivora::media {
namespace {

constexpr std::uint32_t kDecodeOnLimit = 32;  // further ahead than this, seeking is cheaper

}  // namespace

struct AviDecoder::Impl {
    detail::MediaFile file;
    detail::PictureConverter converter;
    detail::FramePtr pending;       // a decoded picture whose index lies beyond the last asked for
    std::int64_t pending_index = -1;
    std::int64_t next_index = 0;     // index of the picture the decoder gives next (-1: not known)
    std::int64_t last_asked = -1;
    AVRational frame_base{1, 1};     // one frame in stream time: scale / rate

    // Timestamps are rescaled to whole frames: at 15/1 and a time base of 1/1000, timestamp 2000
    // is index 30. Without a timestamp, next_index is taken.
    std::int64_t IndexOf(const AVFrame* frame) const {
        const std::int64_t ts = frame->best_effort_timestamp;
        if (ts == AV_NOPTS_VALUE) {
            return next_index;
        }
        return av_rescale_q(ts, file.VideoStream()->time_base, frame_base);
    }
};

AviDecoder::AviDecoder() = default;
AviDecoder::~AviDecoder() = default;

bool AviDecoder::Open(const std::filesystem::path& path, std::string* error) {
    Close();
    auto header = ReadAviVideoHeader(path, error);
    if (!header) {
        return false;
    }
    // The header has no zero rate or scale here, but a period beyond 32 bits still gives nothing:
    // rate 1 with scale 4294968 would be 4294968000 ms.
    const auto period = FramePeriodMs(header->rate, header->scale);
    if (!period) {
        if (error) {
            *error = path.string() + ": the video stream has no frame timing";
        }
        return false;
    }
    // Built aside and moved into impl_ last, so a failure on the way leaves the decoder closed.
    auto impl = std::make_unique<Impl>();
    std::string why;
    if (!impl->file.Open(path, false, why)) {
        if (error) {
            *error = why;
        }
        return false;
    }
    impl->frame_base = AVRational{static_cast<int>(std::min<std::uint32_t>(header->scale, 0x7FFFFFFF)),
                                  static_cast<int>(std::min<std::uint32_t>(header->rate, 0x7FFFFFFF))};
    header_ = *header;
    period_ms_ = *period;
    frame_count_ = header->length;
    if (frame_count_ == 0 && impl->file.VideoStream()->nb_frames > 0) {
        frame_count_ = static_cast<std::uint32_t>(std::min<std::int64_t>(impl->file.VideoStream()->nb_frames, 0x7FFFFFFF));
    }
    impl_ = std::move(impl);
    return true;
}

void AviDecoder::Close() {
    impl_.reset();
    header_ = AviVideoHeader{};
    frame_count_ = 0;
    period_ms_ = 0;
}

bool AviDecoder::IsOpen() const { return impl_ != nullptr; }

bool AviDecoder::IsPlayable() const { return IsOpen() && header_.bit_count >= 12 && header_.bit_count <= 32; }

bool AviDecoder::DecodeFrame(std::uint32_t index, video::Surface& out) {
    if (!impl_ || index >= frame_count_) {
        return false;
    }
    Impl& d = *impl_;
    const auto wanted = static_cast<std::int64_t>(index);
    // Holding back works only going forward: if asking for 3 yields picture 5, then 4 keeps the
    // old picture and 5 uses the held one, while going back to 2 drops it and seeks.
    const bool going_on = wanted > d.last_asked;
    d.last_asked = wanted;
    if (d.pending && going_on && wanted < d.pending_index) {
        return true;  // an empty chunk: the previous picture stays
    }
    if (!d.pending || d.pending_index != wanted) {
        d.pending.reset();
        // With next_index at 10, indices 10 to 42 are reached by decoding on; 9 or 43 seeks.
        if (d.next_index < 0 || wanted < d.next_index || wanted > d.next_index + kDecodeOnLimit) {
            const std::int64_t ts = av_rescale_q(wanted, d.frame_base, d.file.VideoStream()->time_base);
            if (!d.file.SeekVideo(ts)) {
                d.next_index = -1;
                return false;
            }
            d.next_index = -1;
        }
        for (;;) {
            const auto got = d.file.Read();
            if (got == detail::MediaFile::Next::End || got == detail::MediaFile::Next::Error) {
                d.next_index = -1;
                return false;
            }
            if (got != detail::MediaFile::Next::Video) {
                continue;
            }
            const std::int64_t at = d.IndexOf(d.file.VideoFrame());
            d.next_index = at + 1;
            if (at >= wanted) {
                // A new reference, because the next Read reuses the frame inside MediaFile.
                d.pending.reset(av_frame_clone(d.file.VideoFrame()));
                d.pending_index = at;
                break;
            }
        }
        if (d.pending_index > wanted) {
            return true;  // no picture of its own at this index: the previous one stays
        }
    }
    if (out.Width() != header_.width || out.Height() != header_.height) {
        out.Resize(header_.width, header_.height);
    }
    const bool ok = d.pending && d.converter.Convert(*d.pending, out);
    // Dropped once converted: asking for the same index again finds next_index past it and seeks.
    d.pending.reset();
    d.pending_index = -1;
    return ok;
}

}  // namespace nivora::media
