/*
 * Opens fonts at a wanted size and renders single lines of text into 8-bit coverage through
 * SDL_ttf. OpenFont resolves the face, takes its proportions from MeasureFace, and turns the asked
 * cell height and average width into an em size and a horizontal resolution for the real open.
 * RenderLine and LineWidth then work on the font so opened, and need its TTF pointer to be set.
 * Proportions are cached for the process under a mutex.
 */
#include "platform/text/private/font_data.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include "platform/text/private/cp1252.h"
#include "platform/text/private/face_resolver.h"

namespace nivora::text::detail {
namespace {

constexpr int kReferenceSize = 1000;  // pixels per em for measuring a face's proportions
constexpr int kMaxPixels = 1000;      // largest height or width taken
constexpr int kDefaultCellHeight = 16;

bool EnsureTtf() {
    static std::once_flag once;
    static bool ready = false;
    // If SDL_ttf is already running it is used as it is, without a second initialisation. A
    // failure is remembered, and OpenFont then keeps returning null.
    std::call_once(once, [] { ready = TTF_WasInit() > 0 || TTF_Init() == 0; });
    return ready;
}

// A face's proportions per 1000 pixels of em.
struct Proportions {
    double cell = 0;          // ascent + descent
    double average = 0;       // average character width
};

// Average width of lower-case text: the letters and the blank weighted by how often they occur in
// English (1000 in all), the measure that Windows fonts' average character width follows.
constexpr std::array<std::pair<char, int>, 27> kLetterWeights = {{
    {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42}, {'i', 63},
    {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20}, {'n', 56},  {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49},
    {'s', 56}, {'t', 71}, {'u', 31}, {'v', 10}, {'w', 18},  {'x', 3},  {'y', 18}, {'z', 2},  {' ', 166},
}};

std::optional<Proportions> MeasureFace(const ResolvedFace& face) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, int>, std::optional<Proportions>> cache;
    std::lock_guard lock(mutex);
    const auto key = std::make_pair(face.path, face.index);
    if (const auto it = cache.find(key); it != cache.end()) return it->second;

    std::optional<Proportions> result;
    // At 72 dots per inch a point is a pixel, so this opens the face at 1000 pixels per em.
    if (TTF_Font* ttf = TTF_OpenFontIndexDPI(face.path.c_str(), kReferenceSize, face.index, 72, 72)) {
        // Without hinting the widths stay close to proportional, so they can be scaled down to
        // other sizes.
        TTF_SetFontHinting(ttf, TTF_HINTING_NONE);
        if (face.synthetic_bold) TTF_SetFontStyle(ttf, TTF_STYLE_BOLD);
        Proportions p;
        p.cell = TTF_FontHeight(ttf);
        double sum = 0;
        for (const auto& [letter, weight] : kLetterWeights) {
            int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
            if (TTF_GlyphMetrics32(ttf, static_cast<Uint32>(letter), &min_x, &max_x, &min_y, &max_y, &advance) == 0) {
                // An 'e' 556 pixels wide adds 100 * 556, or 55.6 pixels of the final average. A
                // letter whose metrics cannot be read adds nothing, while the divisor stays 1000.
                sum += weight * advance;
            }
        }
        p.average = sum / 1000.0;
        TTF_CloseFont(ttf);
        // OpenFont divides by both values, so a face without a positive cell and average is
        // refused. The refusal is cached as well.
        if (p.cell > 0 && p.average > 0) result = p;
    }
    cache.emplace(key, result);
    return result;
}

// Keeps the sign, which OpenFont gives a meaning. The bound also makes negating the result safe
// from overflow.
int Clamp(int value) { return std::clamp(value, -kMaxPixels, kMaxPixels); }

}  // namespace

std::shared_ptr<FontData> OpenFont(const FontSpec& spec) {
    if (!EnsureTtf()) return nullptr;
    const bool bold = spec.weight >= 600;
    const auto face = ResolveFace(Cp1252ToUtf8(UpToZero(spec.face)), bold, spec.italic);
    if (!face) return nullptr;
    const auto proportions = MeasureFace(*face);
    if (!proportions) return nullptr;

    const int height = Clamp(spec.height);
    double em = 0;
    // A negative height is the em size itself; a positive one is the whole cell, ascent plus
    // descent, and zero takes the default cell. With a measured cell of 1150, height 16 gives 16 *
    // 1000 / 1150 = 13.9, rounded to 14 below, while -16 gives 16.
    if (height < 0) {
        em = -height;
    } else {
        em = (height == 0 ? kDefaultCellHeight : height) * kReferenceSize / proportions->cell;
    }
    const int size = std::max(1, static_cast<int>(std::lround(em)));
    unsigned hdpi = 72;
    const int width = std::clamp(spec.width, 0, kMaxPixels);
    // The width is reached by stretching the horizontal resolution alone. With an average of 450
    // at size 20 the natural width is 9, so a wanted 12 gives 72 * 12 / 9 = 96. A zero or negative
    // width leaves the natural 72.
    if (width > 0) {
        const double natural = proportions->average * size / kReferenceSize;
        hdpi = static_cast<unsigned>(std::clamp(std::lround(72.0 * width / natural), 1L, 72L * 64));
    }

    auto data = std::make_shared<FontData>();
    data->owner.reset(TTF_OpenFontIndexDPI(face->path.c_str(), size, face->index, hdpi, 72), TTF_CloseFont);
    data->ttf = data->owner.get();
    if (data->ttf == nullptr) return nullptr;
    TTF_SetFontKerning(data->ttf, 0);  // Windows text output places glyphs by their advances alone
    int style = TTF_STYLE_NORMAL;
    if (face->synthetic_bold) style |= TTF_STYLE_BOLD;
    if (face->synthetic_italic) style |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(data->ttf, style);

    static std::atomic<std::uint64_t> next_id{1};
    // Atomic, so fonts opened at the same time on several threads still get different ids.
    data->id = next_id++;
    data->spec = spec;
    data->family = face->family;
    data->path = face->path;
    data->metrics.height = TTF_FontHeight(data->ttf);
    data->metrics.ascent = TTF_FontAscent(data->ttf);
    // Taken as the difference, so that ascent and descent add up to the height exactly.
    data->metrics.descent = data->metrics.height - data->metrics.ascent;
    // With an average of 450, size 20 and 96 dots per inch this is 9 * 96 / 72 = 12, the width
    // asked for in the example above.
    data->metrics.average_char_width = static_cast<int>(
        std::lround(proportions->average * size / kReferenceSize * static_cast<double>(hdpi) / 72.0));
    return data;
}

std::shared_ptr<FontData> TurnedFont(const FontData& base, int escapement) {
    // The copy takes its own share in OWNER, so BASE may be destroyed first without closing the
    // font.
    auto data = std::make_shared<FontData>(base);
    data->spec.escapement = escapement;
    return data;
}

int LineWidth(const FontData& font, const std::string& utf8) {
    if (utf8.empty()) return 0;
    int w = 0;
    int h = 0;
    // A failed measurement counts as width 0, the same as empty text.
    if (TTF_SizeUTF8(font.ttf, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

namespace {

// Byte length of the first COUNT characters of UTF8.
std::size_t CharactersToBytes(const std::string& utf8, int count) {
    // Takes a lead byte, then the continuation bytes (10xxxxxx) after it, so a cut cannot split a
    // character. For the bytes C3 A9 31 and a COUNT of 1 the result is 2.
    std::size_t pos = 0;
    for (int chars = 0; pos < utf8.size() && chars < count; ++chars) {
        ++pos;
        while (pos < utf8.size() && (static_cast<unsigned char>(utf8[pos]) & 0xC0) == 0x80) ++pos;
    }
    return pos;
}

}  // namespace

RenderedLine RenderLine(const FontData& font, const std::string& utf8_in, int max_advance) {
    RenderedLine line;
    // Set before the early returns, so a line with nothing rendered still has the cell's height.
    line.coverage.height = font.metrics.height;
    if (utf8_in.empty() || max_advance <= 0) return line;

    // Cut the text after the first character that reaches past MAX_ADVANCE.
    std::string cut;
    // Points at the input or at CUT, which is declared outside the block below so that it lives
    // until the text is rendered and measured.
    const std::string* utf8 = &utf8_in;
    int extent = 0;
    int count = 0;
    if (TTF_MeasureUTF8(font.ttf, utf8_in.c_str(), max_advance, &extent, &count) == 0) {
        // COUNT characters fit, and one more is kept so that a partly visible one is still drawn:
        // if 10 of 30 fit, 11 are rendered. When measuring fails the text stays whole.
        const std::size_t pos = CharactersToBytes(utf8_in, count + 1);
        if (pos < utf8_in.size()) {
            cut = utf8_in.substr(0, pos);
            utf8 = &cut;
            line.cut = true;
        }
    }

    SDL_Surface* rendered = nullptr;
    if (font.spec.antialiased) {
        rendered = TTF_RenderUTF8_Blended(font.ttf, utf8->c_str(), SDL_Color{255, 255, 255, 255});
    } else {
        rendered = TTF_RenderUTF8_Solid(font.ttf, utf8->c_str(), SDL_Color{255, 255, 255, 255});
    }
    if (rendered == nullptr) return line;
    if (SDL_LockSurface(rendered) == 0) {
        Coverage& cov = line.coverage;
        cov.width = rendered->w;
        cov.height = rendered->h;
        cov.alpha.assign(static_cast<std::size_t>(cov.width) * static_cast<std::size_t>(cov.height), 0);
        const int bpp = rendered->format->BytesPerPixel;
        for (int y = 0; y < cov.height; ++y) {
            // Rows are stepped by the pitch, which may be larger than the width in bytes; the
            // coverage has no such padding.
            const auto* src = static_cast<const std::uint8_t*>(rendered->pixels) +
                              static_cast<std::ptrdiff_t>(y) * rendered->pitch;
            std::uint8_t* dst = cov.alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(cov.width);
            if (bpp == 4) {
                for (int x = 0; x < cov.width; ++x) {
                    Uint32 pixel = 0;
                    std::memcpy(&pixel, src + 4 * x, 4);
                    // This format holds alpha in the top byte; for other 32-bit formats SDL
                    // extracts it.
                    if (rendered->format->format == SDL_PIXELFORMAT_ARGB8888) {
                        dst[x] = static_cast<std::uint8_t>(pixel >> 24);
                    } else {
                        Uint8 r = 0, g = 0, b = 0, a = 0;
                        SDL_GetRGBA(pixel, rendered->format, &r, &g, &b, &a);
                        dst[x] = a;
                    }
                }
            } else if (bpp == 1) {
                // Solid rendering yields palette indices with 0 as background, so coverage is all
                // or nothing.
                for (int x = 0; x < cov.width; ++x) dst[x] = src[x] != 0 ? 255 : 0;
            }
        }
        SDL_UnlockSurface(rendered);
    }
    SDL_FreeSurface(rendered);
    // Measured anew because the surface's width can differ from the advance, for example where a
    // glyph overhangs.
    line.advance = LineWidth(font, *utf8);
    return line;
}

}  // namespace nivora::text::detail
