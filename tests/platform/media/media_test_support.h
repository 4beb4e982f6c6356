// Waiting for the decode threads in the media tests, and colour checks on RGB565 pixels.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <thread>

#include "clip_writer.h"

namespace nivora::testing {

// Polls CONDITION every 5 ms for up to TIMEOUT; its last answer.
inline bool WaitFor(const std::function<bool()>& condition,
                    std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// PIXEL is close to the 8-bit colour C (lossy codecs and 5-6-5 rounding allowed for).
inline bool Near(std::uint16_t pixel, Rgb c, int tolerance = 24) {
    const int r = ((pixel >> 11) & 0x1F) * 255 / 31;
    const int g = ((pixel >> 5) & 0x3F) * 255 / 63;
    const int b = (pixel & 0x1F) * 255 / 31;
    return std::abs(r - c[0]) <= tolerance && std::abs(g - c[1]) <= tolerance && std::abs(b - c[2]) <= tolerance;
}

inline constexpr Rgb kRed{220, 20, 20};
inline constexpr Rgb kGreen{20, 200, 20};
inline constexpr Rgb kBlue{20, 20, 220};
inline constexpr Rgb kWhite{240, 240, 240};

}  // namespace nivora::testing
