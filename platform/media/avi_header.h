// platform/media AVI headers: the first video stream's header of an AVI file, read from its bytes.
//
// Stands in for AVIStreamInfo and AVIStreamReadFormat of Video for Windows. The frame timing of an
// AVI animation comes from the stream's rate and scale (frames per second = rate / scale); a stream
// with a rate or a scale of 0 has no timing and is refused here, so no caller ever divides by it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nivora::media {

struct AviVideoHeader {
    std::uint32_t handler = 0;      // fccHandler of the stream header, as read (little-endian FOURCC)
    std::uint32_t compression = 0;  // biCompression of the format
    std::uint32_t rate = 0;         // dwRate
    std::uint32_t scale = 0;        // dwScale
    std::uint32_t length = 0;       // frames (dwLength)
    std::uint32_t suggested_buffer_size = 0;
    int width = 0;                  // pixels
    int height = 0;                 // pixels, always positive (a negative biHeight means top-down rows)
    bool top_down = false;
    std::uint16_t bit_count = 0;    // biBitCount
};

// Timer period of an animation in milliseconds: the frame duration rounded to the nearest ms,
// (rate / 2 + 1000 x scale) / rate in integers (15/1 gives 67, 30000/1001 gives 33), and at least 1
// (a 0 ms timer would never be made). nullopt when rate or scale is 0 or the period would not fit
// 32 bits.
std::optional<std::uint32_t> FramePeriodMs(std::uint32_t rate, std::uint32_t scale);
// Whole frames per second, rate / scale; 0 when scale is 0.
std::uint32_t FramesPerSecond(std::uint32_t rate, std::uint32_t scale);

// Finds the first video stream ("strh" with type "vids" and its "strf") in BYTES, the start of an
// AVI file (its header list; the movie data need not be there). nullopt, with the reason in ERROR,
// when BYTES is not an AVI file, holds no video stream, or the stream's rate or scale is 0, its
// size is 0 or above 16384, or its format is cut short. Never reads outside BYTES.
std::optional<AviVideoHeader> ParseAviVideoHeader(std::string_view bytes, std::string* error = nullptr);

// Reads the header part of the file at the native path PATH (at most its first 4 MiB) and parses it.
std::optional<AviVideoHeader> ReadAviVideoHeader(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace nivora::media
