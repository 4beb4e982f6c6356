// GIF decoding through giflib's record-by-record reader: only the records up to the first image
// are read, so an animation's later frames cost nothing.
#include "platform/video/gif_decode.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/video/image.h"

namespace nivora::video {
namespace {

struct MemoryReader {
    std::string_view bytes;
    std::size_t at = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* out, int wanted) {
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    const std::size_t left = reader->bytes.size() - reader->at;
    const std::size_t n = std::min(left, static_cast<std::size_t>(wanted > 0 ? wanted : 0));
    std::memcpy(out, reader->bytes.data() + reader->at, n);
    reader->at += n;
    return static_cast<int>(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int ignored = 0;
        DGifCloseFile(gif, &ignored);
    }
};

void Fail(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

std::string Reason(int code) {
    const char* text = GifErrorString(code);
    return std::string("cannot decode picture: ") + (text != nullptr ? text : "damaged GIF data");
}

// The transparent palette index a graphic control block names, or -1.
int TransparentIndex(const GifByteType* block) {
    if (block == nullptr || block[0] < 4) return -1;
    return (block[1] & 0x01) != 0 ? block[4] : -1;
}

}  // namespace

bool IsGif(std::string_view bytes) {
    return bytes.size() >= 6 && (bytes.substr(0, 6) == "GIF87a" || bytes.substr(0, 6) == "GIF89a");
}

std::optional<Surface> DecodeGif(std::string_view bytes, std::string* error) {
    MemoryReader reader{bytes};
    int code = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, ReadFromMemory, &code));
    if (!gif) {
        Fail(error, Reason(code));
        return std::nullopt;
    }
    int transparent = -1;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) {
            Fail(error, Reason(gif->Error));
            return std::nullopt;
        }
        if (record == TERMINATE_RECORD_TYPE) {
            Fail(error, "cannot decode picture: the GIF holds no image");
            return std::nullopt;
        }
        if (record == EXTENSION_RECORD_TYPE) {
            int label = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &label, &block) == GIF_ERROR) {
                Fail(error, Reason(gif->Error));
                return std::nullopt;
            }
            if (label == GRAPHICS_EXT_FUNC_CODE) transparent = TransparentIndex(block);
            while (block != nullptr) {
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) {
                    Fail(error, Reason(gif->Error));
                    return std::nullopt;
                }
            }
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR) {
            Fail(error, Reason(gif->Error));
            return std::nullopt;
        }
        break;
    }

    const int width = gif->Image.Width;
    const int height = gif->Image.Height;
    if (width <= 0 || height <= 0 ||
        !PictureSizeAllowed(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height))) {
        Fail(error, "picture size out of range: " + std::to_string(width) + " x " + std::to_string(height));
        return std::nullopt;
    }
    // The image's own palette, else the file's; colours it does not define read as black.
    std::array<std::uint16_t, 256> palette{};
    const ColorMapObject* map = gif->Image.ColorMap != nullptr ? gif->Image.ColorMap : gif->SColorMap;
    if (map != nullptr && map->Colors != nullptr) {
        const int count = std::min(map->ColorCount, 256);
        for (int i = 0; i < count; ++i) {
            const GifColorType& c = map->Colors[i];
            palette[static_cast<std::size_t>(i)] = Rgb565::FromRgb(c.Red, c.Green, c.Blue).value;
        }
    }
    if (transparent >= 0) palette[static_cast<std::size_t>(transparent)] = 0;

    Surface out(width, height);
    std::vector<GifPixelType> line(static_cast<std::size_t>(width));
    auto read_line = [&](int y) {
        if (DGifGetLine(gif.get(), line.data(), width) == GIF_ERROR) return false;
        std::uint16_t* dst = out.Row(y);
        for (int x = 0; x < width; ++x) dst[x] = palette[line[static_cast<std::size_t>(x)]];
        return true;
    };
    if (gif->Image.Interlace) {
        // Four passes: every 8th line from 0, every 8th from 4, every 4th from 2, every 2nd from 1.
        constexpr int kStart[] = {0, 4, 2, 1};
        constexpr int kStep[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass) {
            for (int y = kStart[pass]; y < height; y += kStep[pass]) {
                if (!read_line(y)) return out;
            }
        }
    } else {
        for (int y = 0; y < height; ++y) {
            if (!read_line(y)) return out;
        }
    }
    return out;
}

}  // namespace nivora::video
