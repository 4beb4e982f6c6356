// Small media files made on the spot for the media tests and benchmarks: encoded clips (MPEG-4
// part 2 or MJPEG in AVI, with an optional PCM sound track), hand-made uncompressed AVI files
// whose header fields the test chooses, and PCM WAV files.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace nivora::testing {

using Rgb = std::array<std::uint8_t, 3>;

struct ClipSpec {
    enum class Codec { Mpeg4, Mjpeg };
    int width = 64;
    int height = 48;
    int rate = 10;  // frames per second = rate / scale
    int scale = 1;
    // One solid colour per frame; with PATTERN set, FRAMES frames of a moving picture instead.
    std::vector<Rgb> colours;
    bool pattern = false;
    int frames = 0;
    bool sound = false;
    int sound_rate = 22050;
    Codec codec = Codec::Mpeg4;
    int gop = 5;
};

// Encodes the clip into PATH (the container from the name: .avi, .mp4, .mkv...). false, with the
// reason in ERROR, when the encoder or the muxer refuses.
bool WriteClip(const std::filesystem::path& path, const ClipSpec& spec, std::string* error = nullptr);

struct RawAviSpec {
    int width = 4;
    int height = 2;
    std::uint32_t rate = 15;
    std::uint32_t scale = 1;
    std::uint16_t bit_count = 16;     // written into the format; the pixels are always X1R5G5B5
    std::uint32_t suggested_buffer = 0;  // 0: the size of one frame
    std::uint32_t length = 0;         // 0: the number of frames
    // Frames of width x height X1R5G5B5 pixels, top row first (written bottom-up, rows padded to 4 bytes).
    std::vector<std::vector<std::uint16_t>> frames;
};

// The bytes of an uncompressed AVI file.
std::string MakeRawAvi(const RawAviSpec& spec);

// X1R5G5B5 of 8-bit channels.
constexpr std::uint16_t Rgb555(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<std::uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
}

// The bytes of a 16-bit PCM WAV file holding a tone of MS milliseconds.
std::string MakeWav(int rate, int channels, int ms);

// Encodes MS milliseconds of a stereo tone at 44100 Hz into PATH with the FFmpeg encoder named
// ENCODER ("libmp3lame", "libvorbis"...), the container from the name (.mp3, .ogg). false, with the
// reason in ERROR, when the encoder is missing or refuses.
bool WriteSong(const std::filesystem::path& path, const char* encoder, int ms, std::string* error = nullptr);

}  // namespace nivora::testing
