// What a Font handle holds: the opened SDL_ttf font and its pixel metrics. Internal to platform/text.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text/font.h"
#include "platform/text/private/coverage.h"

namespace nivora::text::detail {

struct FontData {
    FontSpec spec;
    FontMetrics metrics;
    std::string family;
    std::string path;
    TTF_Font* ttf = nullptr;  // owned
    std::uint64_t id = 0;     // unique for the process's life (keys the line cache)

    FontData() = default;
    FontData(const FontData&) = delete;
    FontData& operator=(const FontData&) = delete;
    ~FontData();
};

// Opens the font SPEC describes (face resolved, size and width worked out); null when no font file
// can be opened.
std::shared_ptr<FontData> OpenFont(const FontSpec& spec);

// Advance width in pixels of UTF8 as one line.
int LineWidth(const FontData& font, const std::string& utf8);

// Renders UTF8 as one line, cut after the first character that ends beyond MAX_ADVANCE pixels.
// The coverage's top row is the cell's top; ADVANCE is the width of what was rendered.
struct RenderedLine {
    Coverage coverage;
    int advance = 0;
    bool cut = false;  // the text went on beyond what was rendered
};
RenderedLine RenderLine(const FontData& font, const std::string& utf8, int max_advance);

}  // namespace nivora::text::detail
