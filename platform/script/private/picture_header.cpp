#include "platform/script/private/picture_header.h"

#include <cstdint>

namespace nivora::script {
namespace {

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool Has(std::size_t at, std::size_t n) const { return at <= bytes_.size() && n <= bytes_.size() - at; }
  std::uint32_t U8(std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }
  std::uint32_t Le16(std::size_t at) const { return U8(at) | U8(at + 1) << 8; }
  std::uint32_t Le32(std::size_t at) const { return Le16(at) | Le16(at + 2) << 16; }
  std::uint32_t Be16(std::size_t at) const { return U8(at) << 8 | U8(at + 1); }
  std::uint32_t Be32(std::size_t at) const { return Be16(at) << 16 | Be16(at + 2); }
  bool At(std::size_t at, std::string_view text) const {
    return Has(at, text.size()) && bytes_.substr(at, text.size()) == text;
  }
  bool Starts(std::string_view prefix) const { return At(0, prefix); }

 private:
  std::string_view bytes_;
};

std::optional<PictureHeader> Sized(std::uint32_t width, std::uint32_t height, PictureType type) {
  if (width == 0 || height == 0) return std::nullopt;
  return PictureHeader{width, height, type};
}

std::optional<PictureHeader> Png(const Reader& r) {
  // The signature, then the IHDR chunk: length, "IHDR", width and height big-endian.
  if (!r.Has(0, 24) || !r.Starts(std::string_view("\x89PNG\r\n\x1a\n", 8))) return std::nullopt;
  if (!r.At(12, "IHDR")) return std::nullopt;
  return Sized(r.Be32(16), r.Be32(20), PictureType::Bitmap);
}

std::optional<PictureHeader> Gif(const Reader& r) {
  if (!r.Has(0, 10) || !(r.Starts("GIF87a") || r.Starts("GIF89a"))) return std::nullopt;
  return Sized(r.Le16(6), r.Le16(8), PictureType::Bitmap);
}

std::optional<PictureHeader> Bmp(const Reader& r) {
  if (!r.Has(0, 18) || !r.Starts("BM")) return std::nullopt;
  const std::uint32_t info = r.Le32(14);
  if (info == 12) {  // the OS/2 header: 16-bit sides
    if (!r.Has(18, 4)) return std::nullopt;
    return Sized(r.Le16(18), r.Le16(20), PictureType::Bitmap);
  }
  if (info < 40 || !r.Has(18, 8)) return std::nullopt;
  const auto width = static_cast<std::int32_t>(r.Le32(18));
  const auto height = static_cast<std::int32_t>(r.Le32(22));  // negative for top-down rows
  if (width <= 0 || height == INT32_MIN) return std::nullopt;
  return Sized(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height < 0 ? -height : height),
               PictureType::Bitmap);
}

std::optional<PictureHeader> Jpeg(const Reader& r) {
  if (!r.Has(0, 3) || r.U8(0) != 0xFF || r.U8(1) != 0xD8) return std::nullopt;
  std::size_t at = 2;
  while (r.Has(at, 2)) {
    if (r.U8(at) != 0xFF) return std::nullopt;
    const std::uint32_t marker = r.U8(at + 1);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    at += 2;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA || !r.Has(at, 2)) return std::nullopt;  // end or data, no frame
    const std::uint32_t length = r.Be16(at);
    if (length < 2) return std::nullopt;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (length < 7 || !r.Has(at, 7)) return std::nullopt;
      return Sized(r.Be16(at + 5), r.Be16(at + 3), PictureType::Bitmap);
    }
    at += length;
  }
  return std::nullopt;
}

std::optional<PictureHeader> Icon(const Reader& r) {
  // ICONDIR (reserved 0, type 1, count), then the first entry; a side of 0 means 256.
  if (!r.Has(0, 8) || r.Le16(0) != 0 || r.Le16(2) != 1 || r.Le16(4) == 0) return std::nullopt;
  const std::uint32_t w = r.U8(6), h = r.U8(7);
  return Sized(w == 0 ? 256 : w, h == 0 ? 256 : h, PictureType::Icon);
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes) {
  const Reader r(bytes);
  for (auto probe : {Png, Jpeg, Gif, Bmp, Icon}) {
    if (auto header = probe(r)) return header;
  }
  return std::nullopt;
}

}  // namespace nivora::script
