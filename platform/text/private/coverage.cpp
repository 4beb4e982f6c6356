#include "platform/text/private/coverage.h"

#include <algorithm>
#include <cmath>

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
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint16_t* row = target.Row(y);
        for (int x = area.left; x < area.right; ++x) {
            const unsigned a = cov.At(x - p.x, y - p.y);
            if (a != 0) row[x] = BlendPixel(row[x], color.r, color.g, color.b, a);
        }
    }
}

unsigned Sample(const Coverage& cov, int x, int y) {
    if (x < 0 || y < 0 || x >= cov.width || y >= cov.height) return 0;
    return cov.At(x, y);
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
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint16_t* row = target.Row(y);
        const double dy = y + 0.5 - p.y;
        for (int x = area.left; x < area.right; ++x) {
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
    const video::Rect clip = video::Intersect(video::Intersect(clip_in, target.clip), target.Bounds());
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
