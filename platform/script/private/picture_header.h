// The size and kind of a picture file, read from its first bytes without decoding it (LoadPicture).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace nivora::script {

// The picture object's Type numbers.
enum class PictureType : std::int16_t { None = 0, Bitmap = 1, Metafile = 2, Icon = 3, EnhancedMetafile = 4 };

struct PictureHeader {
  std::uint32_t width = 0;  // pixels
  std::uint32_t height = 0;
  PictureType type = PictureType::Bitmap;
};

// The header of the PNG, JPEG, BMP, GIF or ICO picture in BYTES (format found from the contents);
// nullopt when BYTES is none of them, is cut short before the size, or gives a side of 0.
// Never reads outside BYTES.
std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes);

// Pixels as HIMETRIC units (0.01 mm) at the 96 dots an inch the picture object assumes, rounded.
constexpr std::int32_t PixelsToHimetric(std::uint32_t pixels) {
  return static_cast<std::int32_t>((static_cast<std::uint64_t>(pixels) * 2540 + 48) / 96);
}

}  // namespace nivora::script
