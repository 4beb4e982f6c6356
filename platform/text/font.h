// platform/text fonts: a font chosen by a Windows face name, cell height and character width.
//
// Stands in for CreateFont and the font handles of a device context.
//   - Face names are Windows-1252 text ("Arial", "Courier New"...). A face that is installed is used
//     as it is; the common Windows faces fall back to their metric twins (Arial and MS Sans Serif to
//     Liberation Sans, Courier and Courier New to Liberation Mono, Times New Roman to Liberation
//     Serif), anything else to what fontconfig offers for the name, then to DejaVu Sans.
//   - Heights follow the Windows rule: a negative height is the character (em) height in pixels, a
//     positive one the cell height (ascent + descent), 0 a default cell of 16 pixels.
//   - A width above 0 stretches or squeezes the glyphs so that the average character width is that
//     many pixels; 0 keeps the face's own proportions.
//   - Fonts are cached: asking twice for the same description gives the same font, so callers may
//     ask for a font on every draw. A Font is a shared handle; the font lives while a handle does.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace nivora::text {

namespace detail {
struct FontData;
}

struct FontSpec {
    int height = 0;        // pixels, Windows sign rule (see above)
    int width = 0;         // average character width in pixels; 0 = natural
    int escapement = 0;    // text direction in tenths of a degree, counter-clockwise on screen
    int weight = 400;      // 100..900; 600 and above is bold
    bool italic = false;
    bool antialiased = true;
    std::string face{};    // Windows-1252 face name; empty = the default proportional face

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// Pixel metrics of a font as drawn.
struct FontMetrics {
    int height = 0;              // cell height: ascent + descent, the line step of multi-line text
    int ascent = 0;              // cell top to baseline
    int descent = 0;             // baseline to cell bottom
    int average_char_width = 0;  // the width the Windows rule compares against
};

class Font {
public:
    Font() = default;  // a null font: draws nothing, measures 0

    // The cached font for SPEC, or a null font when no font file at all can be opened.
    // Heights and widths beyond 1000 pixels are taken as 1000.
    static Font Create(const FontSpec& spec);

    bool Valid() const { return data_ != nullptr; }
    const FontSpec& Spec() const;
    FontMetrics Metrics() const;
    // The family and file that the face name resolved to ("" for a null font).
    std::string Family() const;
    std::string FilePath() const;

    const detail::FontData* Data() const { return data_.get(); }
    friend bool operator==(const Font& a, const Font& b) { return a.data_ == b.data_; }

private:
    explicit Font(std::shared_ptr<const detail::FontData> data) : data_(std::move(data)) {}
    std::shared_ptr<const detail::FontData> data_;
};

// Fonts the cache keeps besides those that callers hold (least recently used ones are dropped).
inline constexpr std::size_t kFontCacheCapacity = 48;
std::size_t CachedFontCount();
// Drops every cached font; handles that callers hold stay valid.
void ClearFontCache();

}  // namespace nivora::text
