// platform/video surfaces: 16-bit RGB565 pictures in memory.
//
// Stands in for DirectDraw's system-memory surfaces. A pixel is R in bits 15-11, G in 10-5, B in 4-0.
// Rectangles are Windows-style: right and bottom are exclusive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nivora::video {

struct Rgb565 {
    std::uint16_t value = 0;

    // 8-bit channels to 5-6-5 by truncation.
    static constexpr Rgb565 FromRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return Rgb565{static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3))};
    }
    // A Windows COLORREF (0x00BBGGRR) to 5-6-5.
    static constexpr Rgb565 FromColorRef(std::uint32_t colorref) {
        return FromRgb(static_cast<std::uint8_t>(colorref & 0xFF), static_cast<std::uint8_t>((colorref >> 8) & 0xFF),
                       static_cast<std::uint8_t>((colorref >> 16) & 0xFF));
    }
    constexpr std::uint8_t Red5() const { return static_cast<std::uint8_t>(value >> 11); }
    constexpr std::uint8_t Green6() const { return static_cast<std::uint8_t>((value >> 5) & 0x3F); }
    constexpr std::uint8_t Blue5() const { return static_cast<std::uint8_t>(value & 0x1F); }
    friend constexpr bool operator==(Rgb565, Rgb565) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool Empty() const { return right <= left || bottom <= top; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// An owning RGB565 picture. Pixels are stored row after row, `Pitch()` pixels a row.
class Surface {
public:
    Surface() = default;
    Surface(int width, int height) { Resize(width, height); }

    void Resize(int width, int height) {
        width_ = width > 0 ? width : 0;
        height_ = height > 0 ? height : 0;
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Pitch() const { return width_; }
    bool Empty() const { return pixels_.empty(); }
    Rect Bounds() const { return Rect{0, 0, width_, height_}; }

    std::uint16_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
    const std::uint16_t* Row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    // Unchecked pixel access; callers clip first.
    std::uint16_t& At(int x, int y) { return Row(y)[x]; }
    std::uint16_t At(int x, int y) const { return Row(y)[x]; }
    std::uint16_t* Data() { return pixels_.data(); }
    const std::uint16_t* Data() const { return pixels_.data(); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint16_t> pixels_;
};

}  // namespace nivora::video
