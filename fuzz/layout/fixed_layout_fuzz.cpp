// Layout files as the layout reader sees them first: header choice, protected and plain fixed-key
// lines (an item-format header hands the bytes on to the item reader).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontend/display/layout_draw_state.h"
#include "frontend/display/layout_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CLayoutFileFields fields;
    fields.ParseLayoutText(text, LayoutFolder::None());
    (void)ComputeFixedLayoutDrawState(fields);
    fields.SetLayoutDefaults(true);
    return 0;
}
