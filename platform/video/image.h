// platform/video pictures: decoding PNG, JPEG, BMP and GIF into RGB565 surfaces, and writing BMP
// files for screen captures.
//
// Stands in for the picture decoder and the BMP encoder of the Windows graphics library.
//   - Decoded pictures are converted to RGB565 by truncating each 8-bit channel; pixels with
//     transparency are composed over black first (what drawing a picture onto a fresh bitmap gave).
//     A GIF gives its first frame.
//   - Pictures wider or higher than kMaxPictureSide pixels, or larger than kMaxPicturePixels in all,
//     are refused, as are empty or damaged
//     files: the result is nullopt and ERROR (when given) receives a one-line reason. Decoding
//     never reads past the bytes it is handed.
//   - BMP files are bottom-up, uncompressed: 24 bits a pixel (each 5- or 6-bit channel widened by
//     repeating its top bits, so decoding gives back the same RGB565 values), or 16 bits a pixel
//     with 5-6-5 bit fields. Both are read by every Windows picture viewer.
//   - Files are reached through platform/files: Windows-form paths, whole-file atomic writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/video/surface.h"

namespace nivora::video {

inline constexpr int kMaxPictureSide = 16384;
// At most 64 megapixels in all (a 16384 x 4096 strip, or 8192 x 8192): a few damaged header bytes
// must not make one picture take gigabytes and seconds to decode.
inline constexpr std::uint64_t kMaxPicturePixels = 8192ULL * 8192ULL;

// Whether a picture of WIDTH x HEIGHT is within both limits.
constexpr bool PictureSizeAllowed(std::uint64_t width, std::uint64_t height) {
    return width <= kMaxPictureSide && height <= kMaxPictureSide && width * height <= kMaxPicturePixels;
}

// Decodes the picture held in BYTES (format found from its contents, not from a name).
std::optional<Surface> DecodePicture(std::string_view bytes, std::string* error = nullptr);

// Reads the file at WINDOWS_PATH through platform/files and decodes it as DecodePicture does.
std::optional<Surface> LoadPicture(std::string_view windows_path, std::string* error = nullptr);

enum class BmpDepth { Bits24, Bits16 };

// The bytes of a BMP file holding PICTURE (an empty picture gives an empty string).
std::string EncodeBmp(ConstSurfaceView picture, BmpDepth depth = BmpDepth::Bits24);

// Writes PICTURE as a BMP file at WINDOWS_PATH (atomically); false when the picture is empty or
// the file cannot be written, in which case an older file there is left as it was.
bool SaveBmp(std::string_view windows_path, ConstSurfaceView picture, BmpDepth depth = BmpDepth::Bits24);

}  // namespace nivora::video
