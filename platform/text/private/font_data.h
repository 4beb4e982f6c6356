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
    std::shared_ptr<TTF_Font> owner;  // closes the font when the last sharer goes
    TTF_Font* ttf = nullptr;          // owner.get()
    // Unique to the opened font for the process's life; fonts that differ only in escapement share
    // it, as they render the same upright lines (keys the line cache).
    std::uint64_t id = 0;
};

// Opens the font SPEC describes (face resolved, size and width worked out); null when no font file
// can be opened.
std::shared_ptr<FontData> OpenFont(const FontSpec& spec);

// BASE with another escapement, sharing its opened font.
std::shared_ptr<FontData> TurnedFont(const FontData& base, int escapement);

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
