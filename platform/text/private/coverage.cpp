#include "platform/text/private/coverage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace nivora::text::detail {
namespace {

using video::Intersect;

struct Rgb8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

constexpr Rgb8 FromColorRef(std::uint32_t colorref) {
    return {static_cast<std::uint8_t>(colorref & 0xFF), static_cast<std::uint8_t>((colorref >> 8) & 0xFF),
            static_cast<std::uint8_t>((colorref >> 16) & 0xFF)};
}

// 5 or 6 bits widened to 8 by repeating the top bits, so that white stays white.
constexpr unsigned Widen5(unsigned v) { return (v << 3) | (v >> 2); }
constexpr unsigned Widen6(unsigned v) { return (v << 2) | (v >> 4); }

constexpr unsigned Mix(unsigned dst, unsigned src, unsigned alpha) {
    // dst + (src - dst) * alpha / 255, rounded, without going negative.
    return (dst * (255 - alpha) + src * alpha + 127) / 255;
}

// Quarter turns get exact sines so that they map pixel centres onto pixel centres.
void SinCos(int escapement, double& s, double& c) {
    const int tenths = ((escapement % 3600) + 3600) % 3600;
    switch (tenths) {
    case 0: s = 0; c = 1; return;
    case 900: s = 1; c = 0; return;
    case 1800: s = 0; c = -1; return;
    case 2700: s = -1; c = 0; return;
    default: {
        const double radians = tenths * 3.14159265358979323846 / 1800.0;
        s = std::sin(radians);
        c = std::cos(radians);
    }
    }
}

void BlendUpright(const video::SurfaceView& target, const video::Rect& clip, const Coverage& cov, const Placement& p,
                  Rgb8 color, std::optional<Rgb8> background) {
    if (background) {
        const video::Rect box = Intersect(clip, {p.x, p.y, p.x + p.box_width, p.y + p.box_height});
        const auto value = video::Rgb565::FromRgb(background->r, background->g, background->b).value;
        for (int y = box.top; y < box.bottom; ++y) {
            std::fill(target.Row(y) + box.left, target.Row(y) + box.right, value);
        }
    }
    const video::Rect area = Intersect(clip, {p.x, p.y, p.x + cov.width, p.y + cov.height});
    if (area.Empty()) return;
    const std::uint16_t solid = video::Rgb565::FromRgb(color.r, color.g, color.b).value;
    const auto span = static_cast<std::size_t>(area.right - area.left);
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint16_t* out = target.Row(y) + area.left;
        const std::uint8_t* in = cov.alpha.data() +
                                 static_cast<std::size_t>(y - p.y) * static_cast<std::size_t>(cov.width) +
                                 static_cast<std::size_t>(area.left - p.x);
        std::size_t i = 0;
        while (i < span) {
            // Most of a line's cell is empty: step over eight empty pixels at a time.
            if (i + 8 <= span) {
                std::uint64_t eight = 0;
                std::memcpy(&eight, in + i, 8);
                if (eight == 0) {
                    i += 8;
                    continue;
                }
            }
            const unsigned a = in[i];
            if (a == 255) {
                out[i] = solid;
            } else if (a != 0) {
                out[i] = BlendPixel(out[i], color.r, color.g, color.b, a);
            }
            ++i;
        }
    }
}

unsigned Sample(const Coverage& cov, int x, int y) {
    if (x < 0 || y < 0 || x >= cov.width || y >= cov.height) return 0;
    return cov.At(x, y);
}

// Narrows [T_LO, T_HI] to the t for which LO <= A + B t <= HI; false when nothing is left.
bool NarrowRange(double a, double b, double lo, double hi, double& t_lo, double& t_hi) {
    if (b == 0) return a >= lo && a <= hi;
    double t1 = (lo - a) / b;
    double t2 = (hi - a) / b;
    if (t1 > t2) std::swap(t1, t2);
    t_lo = std::max(t_lo, t1);
    t_hi = std::min(t_hi, t2);
    return t_lo <= t_hi;
}

void BlendTurned(const video::SurfaceView& target, const video::Rect& clip, const Coverage& cov, const Placement& p,
                 Rgb8 color, std::optional<Rgb8> background) {
    double s = 0;
    double c = 1;
    SinCos(p.escapement, s, c);
    const double w = std::max(cov.width, p.box_width);
    const double h = std::max(cov.height, p.box_height);
    // Screen position of the text-frame point (u, v): x + u c + v s, y - u s + v c.
    double min_x = 0, max_x = 0, min_y = 0, max_y = 0;
    for (const auto& [u, v] : {std::pair{w, 0.0}, std::pair{0.0, h}, std::pair{w, h}}) {
        const double x = u * c + v * s;
        const double y = -u * s + v * c;
        min_x = std::min(min_x, x);
        max_x = std::max(max_x, x);
        min_y = std::min(min_y, y);
        max_y = std::max(max_y, y);
    }
    const video::Rect bounds{p.x + static_cast<int>(std::floor(min_x)) - 1, p.y + static_cast<int>(std::floor(min_y)) - 1,
                             p.x + static_cast<int>(std::ceil(max_x)) + 1, p.y + static_cast<int>(std::ceil(max_y)) + 1};
    const video::Rect area = Intersect(clip, bounds);
    const bool fill = background.has_value();
    const std::uint16_t bg = fill ? video::Rgb565::FromRgb(background->r, background->g, background->b).value : 0;
    // Along a row, u and v are linear in x: only the x range that maps into the (widened) text
    // frame is visited.
    const double u_hi = std::max(cov.width, p.box_width) + 1.0;
    const double v_hi = std::max(cov.height, p.box_height) + 1.0;
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint16_t* row = target.Row(y);
        const double dy = y + 0.5 - p.y;
        // u = (x + 0.5 - p.x) c - dy s and v = (x + 0.5 - p.x) s + dy c, for x from area.left.
        const double u0 = (area.left + 0.5 - p.x) * c - dy * s;
        const double v0 = (area.left + 0.5 - p.x) * s + dy * c;
        double t_lo = 0;
        double t_hi = area.right - area.left - 1;
        if (!NarrowRange(u0, c, -1.0, u_hi, t_lo, t_hi) || !NarrowRange(v0, s, -1.0, v_hi, t_lo, t_hi)) continue;
        const int x_first = area.left + std::max(0, static_cast<int>(std::floor(t_lo)) - 1);
        const int x_last = std::min(area.right - 1, area.left + static_cast<int>(std::ceil(t_hi)) + 1);
        for (int x = x_first; x <= x_last; ++x) {
            const double dx = x + 0.5 - p.x;
            const double u = dx * c - dy * s;
            const double v = dx * s + dy * c;
            if (fill && u >= 0 && v >= 0 && u < p.box_width && v < p.box_height) row[x] = bg;
            const double fu = u - 0.5;
            const double fv = v - 0.5;
            const double iu = std::floor(fu);
            const double iv = std::floor(fv);
            if (iu < -1 || iv < -1 || iu >= cov.width || iv >= cov.height) continue;
            const int cu = static_cast<int>(iu);
            const int cv = static_cast<int>(iv);
            const double tu = fu - iu;
            const double tv = fv - iv;
            const double top = Sample(cov, cu, cv) * (1 - tu) + Sample(cov, cu + 1, cv) * tu;
            const double bottom = Sample(cov, cu, cv + 1) * (1 - tu) + Sample(cov, cu + 1, cv + 1) * tu;
            const auto a = static_cast<unsigned>(std::lround(top * (1 - tv) + bottom * tv));
            if (a != 0) row[x] = BlendPixel(row[x], color.r, color.g, color.b, std::min(a, 255u));
        }
    }
}

}  // namespace

std::uint16_t BlendPixel(std::uint16_t dst, std::uint8_t r, std::uint8_t g, std::uint8_t b, unsigned alpha) {
    if (alpha >= 255) return video::Rgb565::FromRgb(r, g, b).value;
    const video::Rgb565 d{dst};
    return video::Rgb565::FromRgb(static_cast<std::uint8_t>(Mix(Widen5(d.Red5()), r, alpha)),
                                  static_cast<std::uint8_t>(Mix(Widen6(d.Green6()), g, alpha)),
                                  static_cast<std::uint8_t>(Mix(Widen5(d.Blue5()), b, alpha)))
        .value;
}

void BlendCoverage(const video::SurfaceView& target, const video::Rect& clip_in, const Coverage& coverage,
                   const Placement& place, std::uint32_t color, std::optional<std::uint32_t> background) {
    const video::Rect clip = video::Intersect(clip_in, target.WritableArea());
    if (target.Empty()) return;
    if (clip.Empty()) return;
    if (coverage.alpha.size() <
        static_cast<std::size_t>(std::max(coverage.width, 0)) * static_cast<std::size_t>(std::max(coverage.height, 0))) {
        return;
    }
    const auto bg = background ? std::optional(FromColorRef(*background)) : std::nullopt;
    if (place.escapement % 3600 == 0) {
        BlendUpright(target, clip, coverage, place, FromColorRef(color), bg);
    } else {
        BlendTurned(target, clip, coverage, place, FromColorRef(color), bg);
    }
}

}  // namespace nivora::text::detail
