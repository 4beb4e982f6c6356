// How the light files read their numbers, and the board identifier rule.
#pragma once

#include <climits>
#include <cstdint>
#include <string_view>

// A decimal number read leniently: leading blanks (spaces and tabs) skipped, digits up to the first
// other character, 0 when there are none. No sign is read, so no value is negative; a number too
// large for an int reads as INT_MAX.
constexpr int LenientNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

// The identifier byte the boards' library takes for board number BOARD: (BOARD - 17) modulo 256, so
// board 1 is 0xF0 and board 16 is 0xFF. Other numbers convert by the same rule (board 0 gives 0xEF,
// board 17 gives 0x00); the library refuses those.
constexpr int LedWizDeviceId(int board) { return static_cast<int>(static_cast<std::uint8_t>(board - 17)); }
