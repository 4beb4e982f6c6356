#include "platform/video/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/files/files.h"
#include "platform/video/gif_decode.h"

namespace nivora::video {
namespace {

void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

void InitDecoders() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

void PutLe16(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void PutLe32(std::string& out, std::uint32_t v) {
    PutLe16(out, v & 0xFFFF);
    PutLe16(out, v >> 16);
}

std::uint32_t Be32(std::string_view b, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}
std::uint32_t Le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8);
}
std::uint32_t Be16(std::string_view b, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1]));
}

// SDL_image's PNG reader does not notice the end of its data: past it libpng is handed the bytes it
// read last once more, and on a cut file it may read the same chunk for ever. A PNG is decoded only
// when its chunks, up to IEND, lie within the bytes.
bool PngChunksComplete(std::string_view b) {
    std::size_t at = 8;
    while (at + 12 <= b.size()) {
        const std::uint64_t end = at + 12 + static_cast<std::uint64_t>(Be32(b, at));
        if (end > b.size()) return false;
        if (b.substr(at + 4, 4) == "IEND") return true;
        at = static_cast<std::size_t>(end);
    }
    return false;
}

// The size a picture's header announces, read before decoding so that a damaged or hostile header
// cannot make the decoder ask for gigabytes; nullopt when the header is not one of these.
std::optional<std::pair<std::uint64_t, std::uint64_t>> AnnouncedSize(std::string_view b) {
    if (b.size() >= 24 && b.substr(0, 8) == "\x89PNG\r\n\x1A\n") return std::pair{Be32(b, 16), Be32(b, 20)};
    if (b.size() >= 10 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a")) {
        // The decoder sizes its frame from the first image descriptor, which may claim more than
        // the logical screen does: report the larger of the two.
        std::uint64_t w = Le16(b, 6);
        std::uint64_t h = Le16(b, 8);
        const unsigned packed = b.size() > 10 ? static_cast<unsigned char>(b[10]) : 0U;
        std::size_t at = 13 + ((packed & 0x80U) != 0 ? 3U * (2U << (packed & 7U)) : 0U);
        while (at < b.size()) {
            const unsigned block = static_cast<unsigned char>(b[at]);
            if (block == 0x2C) {
                if (at + 9 > b.size()) break;
                w = std::max<std::uint64_t>(w, Le16(b, at + 5));
                h = std::max<std::uint64_t>(h, Le16(b, at + 7));
                break;
            }
            if (block == 0x3B) break;
            if (block != 0x21) {  // the decoder steps over stray bytes between blocks
                ++at;
                continue;
            }
            at += 2;  // introducer and label, then data sub-blocks up to a zero length
            while (at < b.size() && b[at] != 0) at += 1U + static_cast<unsigned char>(b[at]);
            ++at;
        }
        return std::pair{w, h};
    }
    if (b.size() >= 26 && b.substr(0, 2) == "BM") {
        const auto w = static_cast<std::int32_t>(Le16(b, 18) | (Le16(b, 20) << 16));
        const auto h = static_cast<std::int32_t>(Le16(b, 22) | (Le16(b, 24) << 16));
        const auto magnitude = [](std::int32_t v) {
            return v < 0 ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(v)) : static_cast<std::uint64_t>(v);
        };
        return std::pair{magnitude(w), magnitude(h)};
    }
    if (b.size() >= 4 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8) {
        // JPEG: walk the segments to the first start-of-frame marker.
        std::size_t at = 2;
        while (at + 9 < b.size()) {
            if (static_cast<unsigned char>(b[at]) != 0xFF) return std::nullopt;
            const unsigned marker = static_cast<unsigned char>(b[at + 1]);
            if (marker == 0xFF) {
                ++at;
                continue;
            }
            const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) return std::pair{Be16(b, at + 7), Be16(b, at + 5)};
            at += 2 + Be16(b, at + 2);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Surface> DecodePicture(std::string_view bytes, std::string* error) {
    if (bytes.empty()) {
        SetError(error, "empty picture file");
        return std::nullopt;
    }
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        SetError(error, "picture file too large");
        return std::nullopt;
    }
    if (const auto announced = AnnouncedSize(bytes)) {
        if (!PictureSizeAllowed(announced->first, announced->second)) {
            SetError(error, "picture size out of range: " + std::to_string(announced->first) + " x " +
                                std::to_string(announced->second));
            return std::nullopt;
        }
    }
    // GIFs go to giflib: SDL_image's GIF reader corrupts memory on some damaged LZW data.
    if (IsGif(bytes)) return DecodeGif(bytes, error);
    if (bytes.substr(0, 8) == "\x89PNG\r\n\x1A\n" && !PngChunksComplete(bytes)) {
        SetError(error, "damaged PNG picture: it ends inside a chunk or before its end chunk");
        return std::nullopt;
    }
    InitDecoders();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        SetError(error, SDL_GetError());
        return std::nullopt;
    }
    // The formats the cabinets' pictures come in (those the Windows picture loader read); anything
    // else, vector drawings among them, is refused before a decoder runs.
    if (IMG_isPNG(rw) == 0 && IMG_isJPG(rw) == 0 && IMG_isBMP(rw) == 0 &&
        IMG_isTIF(rw) == 0 && IMG_isICO(rw) == 0 && IMG_isCUR(rw) == 0) {
        SDL_RWclose(rw);
        SetError(error, "not a PNG, JPEG, BMP, GIF, TIFF or icon picture");
        return std::nullopt;
    }
    SdlSurface decoded(IMG_Load_RW(rw, 1));
    if (!decoded) {
        SetError(error, std::string("cannot decode picture: ") + IMG_GetError());
        return std::nullopt;
    }
    if (decoded->w <= 0 || decoded->h <= 0 ||
        !PictureSizeAllowed(static_cast<std::uint64_t>(decoded->w), static_cast<std::uint64_t>(decoded->h))) {
        SetError(error, "picture size out of range: " + std::to_string(decoded->w) + " x " + std::to_string(decoded->h));
        return std::nullopt;
    }
    SdlSurface argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) {
        SetError(error, std::string("cannot convert picture: ") + SDL_GetError());
        return std::nullopt;
    }
    Surface out(argb->w, argb->h);
    if (SDL_MUSTLOCK(argb.get())) SDL_LockSurface(argb.get());
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * argb->pitch);
        std::uint16_t* dst = out.Row(y);
        for (int x = 0; x < argb->w; ++x) {
            const std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            std::uint32_t r = (p >> 16) & 0xFF;
            std::uint32_t g = (p >> 8) & 0xFF;
            std::uint32_t b = p & 0xFF;
            if (a != 0xFF) {
                r = r * a / 255;
                g = g * a / 255;
                b = b * a / 255;
            }
            dst[x] = Rgb565::FromRgb(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                     static_cast<std::uint8_t>(b))
                         .value;
        }
    }
    if (SDL_MUSTLOCK(argb.get())) SDL_UnlockSurface(argb.get());
    return out;
}

std::optional<Surface> LoadPicture(std::string_view windows_path, std::string* error) {
    const std::optional<std::string> bytes = files::ReadWholeFile(windows_path);
    if (!bytes) {
        SetError(error, "cannot read picture file: " + std::string(windows_path));
        return std::nullopt;
    }
    return DecodePicture(*bytes, error);
}

std::string EncodeBmp(ConstSurfaceView picture, BmpDepth depth) {
    if (picture.Empty()) return {};
    const bool wide = depth == BmpDepth::Bits24;
    const std::uint32_t width = static_cast<std::uint32_t>(picture.width);
    const std::uint32_t height = static_cast<std::uint32_t>(picture.height);
    const std::uint32_t row_bytes = ((width * (wide ? 3U : 2U)) + 3U) & ~3U;
    const std::uint32_t header_bytes = 14U + 40U + (wide ? 0U : 12U);
    const std::uint32_t image_bytes = row_bytes * height;

    std::string out;
    out.reserve(header_bytes + image_bytes);
    out += "BM";
    PutLe32(out, header_bytes + image_bytes);
    PutLe32(out, 0);
    PutLe32(out, header_bytes);
    PutLe32(out, 40);                 // BITMAPINFOHEADER
    PutLe32(out, width);
    PutLe32(out, height);             // positive: bottom-up rows
    PutLe16(out, 1);                  // planes
    PutLe16(out, wide ? 24U : 16U);   // bits a pixel
    PutLe32(out, wide ? 0U : 3U);     // BI_RGB or BI_BITFIELDS
    PutLe32(out, image_bytes);
    PutLe32(out, 2835);               // 72 dpi
    PutLe32(out, 2835);
    PutLe32(out, 0);
    PutLe32(out, 0);
    if (!wide) {
        PutLe32(out, 0xF800);
        PutLe32(out, 0x07E0);
        PutLe32(out, 0x001F);
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        const std::uint16_t* row = picture.Row(y);
        const std::size_t start = out.size();
        for (int x = 0; x < picture.width; ++x) {
            const Rgb565 p{row[x]};
            if (wide) {
                const unsigned r = p.Red5(), g = p.Green6(), b = p.Blue5();
                out.push_back(static_cast<char>((b << 3) | (b >> 2)));
                out.push_back(static_cast<char>((g << 2) | (g >> 4)));
                out.push_back(static_cast<char>((r << 3) | (r >> 2)));
            } else {
                PutLe16(out, p.value);
            }
        }
        out.append(row_bytes - (out.size() - start), '\0');
    }
    return out;
}

bool SaveBmp(std::string_view windows_path, ConstSurfaceView picture, BmpDepth depth) {
    if (picture.Empty()) return false;
    return files::WriteFileAtomic(windows_path, EncodeBmp(picture, depth));
}

}  // namespace nivora::video
