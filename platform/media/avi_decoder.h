// platform/media AVI decoder: the pictures of an AVI file's first video stream, by frame index.
//
// Stands in for AVIStreamRead with an installed decompressor (ICDecompress): any codec FFmpeg
// decodes, including uncompressed bottom-up DIB frames of any row padding. The timing comes from
// the stream header (avi_header.h): a stream with a rate or a scale of 0 is refused at open.
// Pictures are converted to RGB565 at the header's picture size whatever size the codec produces,
// and the compressed data of a frame never goes into a buffer sized from the header (a frame larger
// than the header's suggested buffer size is read whole), so a lying header overruns nothing.
// Not thread-safe: one thread at a time (the caller's lock).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/media/avi_header.h"
#include "platform/video/surface.h"

namespace nivora::media {

class AviDecoder {
public:
    AviDecoder();
    ~AviDecoder();
    AviDecoder(const AviDecoder&) = delete;
    AviDecoder& operator=(const AviDecoder&) = delete;

    // Reads the header and opens the stream's decoder. false, with the reason in ERROR, when the
    // file is no AVI with a usable video stream or nothing can decode it.
    bool Open(const std::filesystem::path& path, std::string* error = nullptr);
    void Close();
    bool IsOpen() const;

    const AviVideoHeader& Header() const { return header_; }
    // Frames of the stream (the header's length, else what the file's index says).
    std::uint32_t FrameCount() const { return frame_count_; }
    // Frame period in milliseconds (FramePeriodMs of rate and scale); 0 when closed.
    std::uint32_t PeriodMs() const { return period_ms_; }
    int Width() const { return header_.width; }
    int Height() const { return header_.height; }
    // 12 to 32 bits per pixel; palette pictures (8 bits and fewer) are not played.
    bool IsPlayable() const;

    // Decodes frame INDEX into OUT (resized to Width() x Height() when it is not). Following
    // indices decode straight on; any other seeks to the key frame before INDEX first. An index
    // the stream holds no picture for (an empty chunk) leaves the previous picture in OUT, as a
    // dropped frame shows. false, OUT unchanged, when INDEX is not below FrameCount() or decoding
    // fails.
    bool DecodeFrame(std::uint32_t index, video::Surface& out);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    AviVideoHeader header_;
    std::uint32_t frame_count_ = 0;
    std::uint32_t period_ms_ = 0;
};

}  // namespace nivora::media
