// Rendered lines kept for reuse: the lists and the status lines draw the same rows every frame.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/text/private/font_data.h"

namespace nivora::text::detail {

// Coverage bytes the cache keeps at most (least recently used lines go first).
inline constexpr std::size_t kLineCacheBytes = std::size_t{16} << 20;

// RenderLine through the cache: a line rendered before in FONT is reused when it was rendered
// whole or at least MAX_ADVANCE pixels long.
std::shared_ptr<const RenderedLine> RenderLineCached(const FontData& font, const std::string& utf8, int max_advance);

void ClearLineCache();

}  // namespace nivora::text::detail
