/*
 * Pulls the size, timing and format fields of a video stream out of the nested chunk lists at the
 * start of an AVI file. ReadAviVideoHeader loads the bytes, ParseAviVideoHeader checks the
 * signature, and FindVideo descends through the lists that Chunks cuts apart. The pieces are views
 * into that one buffer, which must outlive them; the returned header holds plain numbers and does
 * not refer to it. FramePeriodMs and FramesPerSecond work on rate and scale alone.
 */
#include "platform/media/avi_header.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <vector>

namespace nivora::media {
namespace {

constexpr int kMaxSide = 16384;
constexpr std::size_t kMaxHeaderRead = 4U << 20;

// Needs at + 4 <= b.size(), which callers check first, since indexing a string_view does not.
// Going through unsigned char keeps bytes from 0x80 up from being sign-extended.
std::uint32_t Le32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t Le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

// Returns false so that a caller can report and give up in one statement; a null ERROR drops the
// text.
bool Fail(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
    return false;
}

struct Chunk {
    std::string_view id;
    std::string_view data;
};

// The chunks of BODY, each cut to what BODY holds (a chunk claiming more than is there is kept
// short, not followed outside).
std::vector<Chunk> Chunks(std::string_view body) {
    std::vector<Chunk> out;
    std::size_t at = 0;
    // AT never passes the end, so the subtraction cannot wrap: in 20 bytes a chunk of size 11 has
    // 12 available, and 8 + 11 + 1 padding byte lands exactly on 20.
    while (body.size() - at >= 8) {
        const std::string_view id = body.substr(at, 4);
        const std::size_t size = Le32(body, at + 4);
        const std::size_t avail = body.size() - at - 8;
        out.push_back(Chunk{id, body.substr(at + 8, std::min(size, avail))});
        if (size >= avail) {
            break;
        }
        at += 8 + size + (size & 1U);
    }
    return out;
}

// Looks for a "strl" list with a video "strh" under LIST chunks of BODY (the movie list skipped).
bool FindVideo(std::string_view body, int depth, AviVideoHeader& header, std::string* error, bool& found_bad) {
    // Bounds the recursion: five levels, 0 to 4, are searched.
    if (depth > 4) {
        return false;
    }
    for (const Chunk& chunk : Chunks(body)) {
        if (chunk.id != "LIST" || chunk.data.size() < 4) {
            continue;
        }
        const std::string_view type = chunk.data.substr(0, 4);
        const std::string_view inner = chunk.data.substr(4);
        if (type == "movi") {
            continue;
        }
        if (type != "strl") {
            if (FindVideo(inner, depth + 1, header, error, found_bad)) {
                return true;
            }
            continue;
        }
        std::string_view strh;
        std::string_view strf;
        for (const Chunk& sub : Chunks(inner)) {
            if (sub.id == "strh" && strh.empty()) {
                strh = sub.data;
            } else if (sub.id == "strf" && strf.empty()) {
                strf = sub.data;
            }
        }
        // The type is tested before the full lengths, so a short header of another kind of stream
        // is passed over rather than reported.
        if (strh.size() < 4 || strh.substr(0, 4) != "vids") {
            continue;
        }
        // Forty bytes cover the furthest field read below, the four bytes at offset 36.
        if (strh.size() < 40) {
            found_bad = true;
            return Fail(error, "the video stream header is cut short");
        }
        if (strf.size() < 40) {
            found_bad = true;
            return Fail(error, "the video stream format is cut short");
        }
        AviVideoHeader h;
        h.handler = Le32(strh, 4);
        h.scale = Le32(strh, 20);
        h.rate = Le32(strh, 24);
        h.length = Le32(strh, 32);
        h.suggested_buffer_size = Le32(strh, 36);
        const auto width = static_cast<std::int32_t>(Le32(strf, 4));
        const auto height = static_cast<std::int32_t>(Le32(strf, 8));
        h.bit_count = Le16(strf, 14);
        h.compression = Le32(strf, 16);
        if (h.rate == 0 || h.scale == 0) {
            found_bad = true;
            return Fail(error, "the video stream has a frame rate of " + std::to_string(h.rate) + "/" +
                                   std::to_string(h.scale) + ", which gives no frame timing");
        }
        // Widened first, because the negative of -2147483648 does not fit 32 bits. A stored height
        // of 0xFFFFFF10 is -240, giving height 240 with top_down set.
        const std::int64_t abs_height = height < 0 ? -std::int64_t{height} : std::int64_t{height};
        if (width <= 0 || width > kMaxSide || abs_height == 0 || abs_height > kMaxSide) {
            found_bad = true;
            return Fail(error, "the video stream has a picture size of " + std::to_string(width) + "x" +
                                   std::to_string(height));
        }
        h.width = width;
        h.height = static_cast<int>(abs_height);
        h.top_down = height < 0;
        // HEADER is written only when every check has passed.
        header = h;
        return true;
    }
    return false;
}

}  // namespace

std::optional<std::uint32_t> FramePeriodMs(std::uint32_t rate, std::uint32_t scale) {
    if (rate == 0 || scale == 0) {
        return std::nullopt;
    }
    // Adding half the rate rounds to nearest: 24/1 gives (12 + 1000) / 24 = 42. The 64-bit sum
    // holds even the largest scale times 1000.
    const std::uint64_t period = (std::uint64_t{rate} / 2 + 1000ULL * scale) / rate;
    if (period > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    // Above 2000 frames a second the rounding gives 0: such a stream runs as fast as a timer can.
    return static_cast<std::uint32_t>(std::max<std::uint64_t>(period, 1));
}

// Truncates: 30000/1001 gives 29.
std::uint32_t FramesPerSecond(std::uint32_t rate, std::uint32_t scale) { return scale == 0 ? 0 : rate / scale; }

std::optional<AviVideoHeader> ParseAviVideoHeader(std::string_view bytes, std::string* error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "AVI ") {
        Fail(error, "not an AVI file");
        return std::nullopt;
    }
    AviVideoHeader header;
    bool found_bad = false;
    if (FindVideo(bytes.substr(12), 0, header, error, found_bad)) {
        return header;
    }
    // FindVideo has already put a more exact reason in ERROR when it met a broken video stream.
    if (!found_bad) {
        Fail(error, "the AVI file holds no video stream");
    }
    return std::nullopt;
}

std::optional<AviVideoHeader> ReadAviVideoHeader(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Fail(error, "cannot open " + path.string() + " (not a regular file)");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, "cannot open " + path.string());
        return std::nullopt;
    }
    std::string bytes(kMaxHeaderRead, '\0');
    // A file shorter than the buffer ends the read early; gcount then tells how much is real, and
    // the rest is cut off so that its zeros are not parsed as chunks.
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    std::string why;
    auto header = ParseAviVideoHeader(bytes, &why);
    if (!header) {
        Fail(error, path.string() + ": " + why);
    }
    return header;
}

}  // namespace nivora::media
