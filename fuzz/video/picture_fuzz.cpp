// Pictures from outside (snapshots, marquees, layout pictures): decoding never crashes, and a
// decoded picture has the size it says.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/video/image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto picture = nivora::video::DecodePicture(bytes);
    if (picture && picture->Width() > 0 && picture->Height() > 0) {
        const auto last = picture->At(picture->Width() - 1, picture->Height() - 1);
        (void)last;
    }
    return 0;
}
