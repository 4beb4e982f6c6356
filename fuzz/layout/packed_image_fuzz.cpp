// Packed layout pictures from outside: truncated, empty or no picture at all.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontend/display/packed_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view packed(reinterpret_cast<const char*>(data), size);
    const auto unpacked = nivora::layout::UnpackLayoutImageBytes(packed);
    if (unpacked.bytes.size() != packed.size()) __builtin_trap();
    if (unpacked.amount && nivora::layout::PackBytes(unpacked.bytes, *unpacked.amount) != packed) __builtin_trap();
    return 0;
}
