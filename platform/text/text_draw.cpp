/*
 * Lays out Windows-1252 text and blends it onto a surface, as one line at a point or as several in
 * a rectangle. LayoutLines splits the original bytes, where one byte is one character, and
 * PrepareLine turns the pieces into UTF-8 for measuring and drawing. DrawLine asks the line cache
 * for no more than the clip can show and hands the result to BlendCoverage. DrawTextInRect must
 * lay out and measure all lines before it draws, since the alignment and the returned height
 * depend on them.
 */
#include "platform/text/text_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/text/private/coverage.h"
#include "platform/text/private/cp1252.h"
#include "platform/text/private/font_data.h"
#include "platform/text/private/line_cache.h"

namespace nivora::text {
namespace {

using video::Intersect;

// Positions further than this from the origin cannot touch a surface (sides are at most 16384).
constexpr std::int64_t kFar = std::int64_t{1} << 24;

// Half the int range is kept free, so that the sum or difference of two saturated values still
// fits an int.
int Saturate(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min() / 2,
                                                     std::numeric_limits<int>::max() / 2));
}

// Longest advance worth rendering from (X, Y) so that every pixel of CLIP can still be reached.
int ReachWithin(const video::Rect& clip, int x, int y, int cell_height) {
    // The distance to the farthest corner holds for any angle. From (0, 0) in a clip of 640 by 480
    // it is 800, and a cell of 16 makes the result 818. The cell height is added because the
    // glyphs extend that far from the line's top edge.
    double reach = 0;
    for (const int cx : {clip.left, clip.right}) {
        for (const int cy : {clip.top, clip.bottom}) {
            reach = std::max(reach, std::hypot(static_cast<double>(cx) - x, static_cast<double>(cy) - y));
        }
    }
    return static_cast<int>(std::min(reach + cell_height + 2.0, 1.0e6));
}

// Draws one line of UTF-8 text with its cell's top-left at (X, Y), clipped to CLIP (inside the
// surface).
void DrawLine(const video::SurfaceView& target, const video::Rect& clip, const detail::FontData& font, int x, int y,
              const std::string& utf8, const TextPaint& paint) {
    if (clip.Empty() || utf8.empty()) return;
    // The bound also keeps the int arithmetic on X and Y below from overflowing.
    if (x > kFar || x < -kFar || y > kFar || y < -kFar) return;  // no line of ours reaches that far
    const int escapement = font.spec.escapement;
    const int height = font.metrics.height;
    int reach = 0;
    // Escapement is in tenths of a degree, so multiples of 3600 are upright and can be rejected by
    // plain comparisons. The line's right end is not tested, as its width is not known yet. With X
    // at -100 and the clip ending at 640, REACH is 740.
    if (escapement % 3600 == 0) {
        if (y >= clip.bottom || y + height <= clip.top || x >= clip.right) return;
        reach = clip.right - x;
    } else {
        reach = ReachWithin(clip, x, y, height);
    }
    // This pointer must live until the blend is done: another thread may drop the line from the
    // cache meanwhile.
    const auto rendered = detail::RenderLineCached(font, utf8, reach);
    const detail::RenderedLine& line = *rendered;
    detail::Placement place;
    place.x = x;
    place.y = y;
    place.escapement = escapement;
    // A cut line runs on past REACH, so a background box of this width still covers the visible
    // part.
    place.box_width = line.advance;
    place.box_height = height;
    detail::BlendCoverage(target, clip, line.coverage, place, paint.color, paint.background);
}

std::string PrepareLine(std::string_view text) { return detail::Cp1252ToUtf8(detail::UpToZero(text)); }

// Splits TEXT (Windows-1252, already cut at a zero byte) into the lines DrawText shows.
std::vector<std::string> LayoutLines(const detail::FontData& font, std::string_view text, unsigned flags,
                                     int max_width) {
    std::vector<std::string> paragraphs;
    // Breaks are removed, not replaced by blanks: "a\nb" becomes "ab".
    if (flags & format::kSingleLine) {
        std::string line;
        for (const char c : text) {
            if (c != '\r' && c != '\n') line.push_back(c);
        }
        paragraphs.push_back(std::move(line));
    } else {
        // CR, LF and CR LF each end one line, and what follows the last break is a line too, even
        // if empty: "a\r\nb\n" gives "a", "b" and "".
        std::string line;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '\r' || c == '\n') {
                paragraphs.push_back(std::move(line));
                line.clear();
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            } else {
                line.push_back(c);
            }
        }
        paragraphs.push_back(std::move(line));
    }
    if (flags & format::kExpandTabs) {
        for (std::string& p : paragraphs) {
            std::string out;
            for (const char c : p) {
                if (c == '\t') {
                    // At least one blank, then up to the next multiple of 8 characters: after "ab"
                    // a tab becomes six blanks, after eight characters it becomes eight. Columns
                    // count from the paragraph's start, before any word breaking.
                    do out.push_back(' ');
                    while (out.size() % 8 != 0);
                } else {
                    out.push_back(c);
                }
            }
            p = std::move(out);
        }
    }
    // A single line is never broken into words, even when both flags are set.
    if (!(flags & format::kWordBreak) || (flags & format::kSingleLine)) return paragraphs;

    // Word breaking: fill each line with whole words while they fit; a word wider than the
    // rectangle stands alone on its line.
    std::vector<std::string> lines;
    for (const std::string& p : paragraphs) {
        std::string current;
        std::size_t pos = 0;
        while (pos <= p.size()) {
            // Blanks are skipped here and words rejoined with one, so leading, trailing and
            // repeated blanks vanish from broken text.
            const std::size_t start = p.find_first_not_of(' ', pos);
            if (start == std::string::npos) break;
            std::size_t end = p.find(' ', start);
            if (end == std::string::npos) end = p.size();
            const std::string word = p.substr(start, end - start);
            std::string candidate = current.empty() ? word : current + ' ' + word;
            // The whole candidate is measured, not the word alone. At a width of 100, with "alpha
            // beta" 75 wide and "alpha beta gamma" 115, the lines become "alpha beta" and "gamma".
            // The first word is taken unmeasured, so each pass makes progress.
            if (!current.empty() && detail::LineWidth(font, PrepareLine(candidate)) > max_width) {
                lines.push_back(std::move(current));
                current = word;
            } else {
                current = std::move(candidate);
            }
            pos = end;
        }
        lines.push_back(std::move(current));  // a paragraph is one line at least
    }
    return lines;
}

}  // namespace

TextExtent MeasureText(const Font& font, std::string_view text) {
    const detail::FontData* data = font.Data();
    if (data == nullptr) return {};
    return {detail::LineWidth(*data, PrepareLine(text)), data->metrics.height};
}

TextExtent DrawTextAt(const video::SurfaceView& target, const Font& font, int x, int y, std::string_view text,
                      const TextPaint& paint, const video::Rect* clip) {
    const detail::FontData* data = font.Data();
    if (data == nullptr) return {};
    const std::string utf8 = PrepareLine(text);
    const video::Rect view_clip = target.WritableArea();
    // A caller's clip can narrow the writable area but not widen it.
    const video::Rect area = clip != nullptr ? Intersect(*clip, view_clip) : view_clip;
    DrawLine(target, area, *data, x, y, utf8, paint);
    // The extent is that of the whole text, whatever the clip hid or the cache cut.
    return {detail::LineWidth(*data, utf8), data->metrics.height};
}

int DrawTextInRect(const video::SurfaceView& target, const Font& font, std::string_view text_in, video::Rect& rect,
                   unsigned flags, const TextPaint& paint) {
    const detail::FontData* data = font.Data();
    if (data == nullptr) return 0;
    const std::string_view text = detail::UpToZero(text_in);
    if (text.empty()) {
        // Empty text shrinks the rectangle to nothing at its top-left corner.
        if (flags & format::kCalcRect) {
            rect.right = rect.left;
            rect.bottom = rect.top;
        }
        return 0;
    }
    const int line_height = data->metrics.height;
    // An inverted rectangle gives a negative width, which under word breaking puts each word on
    // its own line.
    const std::vector<std::string> lines =
        LayoutLines(*data, text, flags, Saturate(std::int64_t{rect.right} - rect.left));

    // UTF8, WIDTHS and LINES share their indices, which the drawing loop relies on.
    std::vector<std::string> utf8;
    std::vector<int> widths;
    int widest = 0;
    for (const std::string& line : lines) {
        utf8.push_back(PrepareLine(line));
        widths.push_back(detail::LineWidth(*data, utf8.back()));
        widest = std::max(widest, widths.back());
    }
    // Saturated: a text of millions of lines must not overflow the arithmetic.
    const int total = Saturate(static_cast<std::int64_t>(line_height) * static_cast<std::int64_t>(lines.size()));

    int top = rect.top;
    int result = total;
    // Vertical alignment applies to single lines alone, and centring wins over bottom. For a
    // rectangle from 10 to 50 and a line height of 16, centring gives a top of 22 and a result of
    // 28, measured from the rectangle's top to the text's bottom; bottom alignment gives 34 and
    // 40.
    if ((flags & format::kSingleLine) && (flags & (format::kVCenter | format::kBottom))) {
        top = Saturate((flags & format::kVCenter) ? (std::int64_t{rect.top} + rect.bottom - line_height) / 2
                                                  : std::int64_t{rect.bottom} - line_height);
        result = Saturate(std::int64_t{top} - rect.top + line_height);
    }
    // Measuring keeps the left and top edges, ignores alignment and returns before anything is
    // drawn.
    if (flags & format::kCalcRect) {
        rect.right = Saturate(std::int64_t{rect.left} + widest);
        rect.bottom = Saturate(std::int64_t{rect.top} + total);
        return result;
    }

    const video::Rect view_clip = target.WritableArea();
    const video::Rect clip = (flags & format::kNoClip) ? view_clip : Intersect(rect, view_clip);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int x = rect.left;
        if (flags & format::kCenter) {
            // A line wider than the rectangle sticks out equally on both sides: 140 in a width of
            // 100 starts 20 to the left.
            x = Saturate((std::int64_t{rect.left} + rect.right - widths[i]) / 2);
        } else if (flags & format::kRight) {
            x = Saturate(std::int64_t{rect.right} - widths[i]);
        }
        const std::int64_t line_top = std::int64_t{top} + static_cast<std::int64_t>(i) * line_height;
        // Must come before the cast to int below, which could otherwise lose bits when there are
        // very many lines.
        if (line_top > kFar || line_top < -kFar) continue;  // nowhere near any surface
        DrawLine(target, clip, *data, x, static_cast<int>(line_top), utf8[i], paint);
    }
    return result;
}

}  // namespace nivora::text
