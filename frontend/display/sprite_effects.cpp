// The pixel effects of CSprite: rotation by whole degrees, alpha blending with one alpha or with
// the mask's per-pixel alpha, and wrap-around scrolling. All work on RGB565 pixels (red 15-11,
// green 10-5, blue 4-0) and write only inside the target surface and the sprite's target size.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "frontend/display/sprite.h"

using nivora::video::BlitResult;
using nivora::video::Rect;
using nivora::video::Surface;

namespace {

// One pixel: per channel d + a(s - d) / 256, rounding toward minus infinity.
inline std::uint16_t BlendSingle(std::uint32_t s, std::uint32_t d, int a) {
    const int sr = static_cast<int>(s >> 11), sg = static_cast<int>((s >> 5) & 0x3F), sb = static_cast<int>(s & 0x1F);
    const int dr = static_cast<int>(d >> 11), dg = static_cast<int>((d >> 5) & 0x3F), db = static_cast<int>(d & 0x1F);
    const int r = dr + ((a * (sr - dr)) >> 8);
    const int g = dg + ((a * (sg - dg)) >> 8);
    const int b = db + ((a * (sb - db)) >> 8);
    return static_cast<std::uint16_t>((r << 11) | (g << 5) | b);
}

// A pixel of a pair worked as one 32-bit word: per channel ((s - d + 64) a) / 256 + d - a / 4. The
// bias keeps every difference positive; the result may differ by one from BlendSingle.
inline std::uint16_t BlendPaired(std::uint32_t s, std::uint32_t d, int a, int q) {
    const int sr = static_cast<int>(s >> 11), sg = static_cast<int>((s >> 5) & 0x3F), sb = static_cast<int>(s & 0x1F);
    const int dr = static_cast<int>(d >> 11), dg = static_cast<int>((d >> 5) & 0x3F), db = static_cast<int>(d & 0x1F);
    const int r = (((sr - dr + 64) * a) >> 8) + dr - q;
    const int g = (((sg - dg + 64) * a) >> 8) + dg - q;
    const int b = (((sb - db + 64) * a) >> 8) + db - q;
    return static_cast<std::uint16_t>((r << 11) | (g << 5) | b);
}

// Eight pixels at a time in 16-bit lanes (SSE2 on x86-64, NEON on ARM): every intermediate of the
// two formulas fits a lane, the paired one unsigned (the bias keeps it positive), the single one
// signed (its arithmetic shift rounds toward minus infinity).
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using SignedLanes = std::int16_t __attribute__((vector_size(16)));
using AlphaBytes = std::uint8_t __attribute__((vector_size(8)));
constexpr int kLanes = 8;

inline Lanes Load(const std::uint16_t* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void Store(std::uint16_t* p, Lanes v) { std::memcpy(p, &v, sizeof v); }

// Pair formula of a row: D[0..n) := blend of S over D; pixels equal to KEY skipped when KEYED.
void BlendPairedRow(const std::uint16_t* src, std::uint16_t* dst, int n, int a, int q, bool keyed, std::uint16_t key) {
    int j = 0;
    const Lanes av = Lanes{} + static_cast<std::uint16_t>(a);
    const Lanes qv = Lanes{} + static_cast<std::uint16_t>(q);
    const Lanes kv = Lanes{} + key;
    for (; j + kLanes <= n; j += kLanes) {
        const Lanes sp = Load(src + j);
        const Lanes dp = Load(dst + j);
        const Lanes sr = sp >> 11, sg = (sp >> 5) & 0x3F, sb = sp & 0x1F;
        const Lanes dr = dp >> 11, dg = (dp >> 5) & 0x3F, db = dp & 0x1F;
        const Lanes r = (((sr - dr + 64) * av) >> 8) + dr - qv;
        const Lanes g = (((sg - dg + 64) * av) >> 8) + dg - qv;
        const Lanes b = (((sb - db + 64) * av) >> 8) + db - qv;
        Lanes out = (r << 11) | (g << 5) | b;
        if (keyed) {
            const Lanes skip = reinterpret_cast<Lanes>(sp == kv);
            out = (out & ~skip) | (dp & skip);
        }
        Store(dst + j, out);
    }
    for (; j < n; ++j) {
        if (keyed && src[j] == key) continue;
        dst[j] = BlendPaired(src[j], dst[j], a, q);
    }
}

// Masked blend of a row: ALPHA[j] per pixel; 10 or less keeps D, 245 or more copies S, otherwise
// S (unless it is KEY) is blended with the single-pixel formula.
void BlendMaskedRow(const std::uint16_t* src, std::uint16_t* dst, const std::uint8_t* alpha, int n, std::uint16_t key) {
    int j = 0;
    const Lanes kv = Lanes{} + key;
    for (; j + kLanes <= n; j += kLanes) {
        AlphaBytes ab;
        std::memcpy(&ab, alpha + j, sizeof ab);
        const Lanes al = __builtin_convertvector(ab, Lanes);
        const Lanes sp = Load(src + j);
        const Lanes dp = Load(dst + j);
        const SignedLanes sa = reinterpret_cast<SignedLanes>(al);
        const auto channel = [&](Lanes sc, Lanes dc) {
            const SignedLanes diff = reinterpret_cast<SignedLanes>(sc) - reinterpret_cast<SignedLanes>(dc);
            return reinterpret_cast<Lanes>(reinterpret_cast<SignedLanes>(dc) + ((sa * diff) >> 8));
        };
        const Lanes r = channel(sp >> 11, dp >> 11);
        const Lanes g = channel((sp >> 5) & 0x3F, (dp >> 5) & 0x3F);
        const Lanes b = channel(sp & 0x1F, dp & 0x1F);
        const Lanes blended = (r << 11) | (g << 5) | b;
        const Lanes copy = reinterpret_cast<Lanes>(al >= 245);
        const Lanes keep = reinterpret_cast<Lanes>(al <= 10) | (reinterpret_cast<Lanes>(sp == kv) & ~copy);
        Lanes out = (blended & ~copy) | (sp & copy);
        out = (out & ~keep) | (dp & keep);
        Store(dst + j, out);
    }
    for (; j < n; ++j) {
        const int a = alpha[j];
        if (a <= 10) continue;
        if (a >= 245) {
            dst[j] = src[j];
        } else if (src[j] != key) {
            dst[j] = BlendSingle(src[j], dst[j], a);
        }
    }
}

// Offsets [first, last) of a run of LENGTH pixels placed at START that land in [LOW, HIGH),
// worked in 64 bits so that no position can overflow.
struct Span {
    int first = 0;
    int last = 0;
    bool empty() const { return first >= last; }
};
Span VisibleSpan(int start, int length, int low, int high) {
    const std::int64_t first = std::max<std::int64_t>(0, static_cast<std::int64_t>(low) - start);
    const std::int64_t last = std::min<std::int64_t>(length, static_cast<std::int64_t>(high) - start);
    if (first >= last) return {};
    return Span{static_cast<int>(first), static_cast<int>(last)};
}

}  // namespace

void CSprite::DrawRotated(Surface* target, float angle) {
    if (target == nullptr || !m_pDDSurface || target->IsLost()) return;
    int index = static_cast<int>(angle);
    index = ((index % 360) + 360) % 360;
    const float c = m_afCos[static_cast<std::size_t>(index)];
    const float s = m_afSin[static_cast<std::size_t>(index)];
    const int w = m_nPlaceWidth;
    const int h = m_nPlaceHeight;
    if (w <= 0 || h <= 0) return;
    // The picture at the placed size: the image itself when it already is, else the rotation's
    // own stretched copy, kept from call to call.
    const Surface* source = m_pDDSurface.get();
    if (m_rcSource != source->Bounds() || source->Width() != w || source->Height() != h) {
        if (!m_pRotationSurface || m_pRotationSurface->Width() != w || m_pRotationSurface->Height() != h) {
            m_pRotationSurface = NewSurface(w, h);
            if (!m_pRotationSurface) return;
        }
        if (nivora::video::Blit(*m_pRotationSurface, m_pRotationSurface->Bounds(), *m_pDDSurface, m_rcSource) !=
            BlitResult::Ok) {
            return;
        }
        source = m_pRotationSurface.get();
    }
    const Surface& picture = *source;

    const Rect bounds = EffectBounds(*target);
    const float tw = static_cast<float>(bounds.right);
    const float th = static_cast<float>(bounds.bottom);
    const float cx = static_cast<float>((w - 1) / 2);
    const float cy = static_cast<float>((h - 1) / 2);
    const auto key = static_cast<std::uint16_t>(m_dwColorKeyLow);
    const float x0 = static_cast<float>(m_nX);
    const float y0 = static_cast<float>(m_nY);
    // The column products, worked once; each position is still x0 + cx + dx c - dy s and
    // y0 + cy + dx s + dy c, evaluated in that order.
    const float xc = x0 + cx;
    const float yc = y0 + cy;
    std::vector<float> col_c(static_cast<std::size_t>(w)), col_s(static_cast<std::size_t>(w));
    for (int j = 0; j < w; ++j) {
        const float dx = static_cast<float>(j) - cx;
        col_c[static_cast<std::size_t>(j)] = dx * c;
        col_s[static_cast<std::size_t>(j)] = dx * s;
    }
    const int pitch = target->Pitch();
    std::uint16_t* const pixels = target->Data();
    for (int i = 0; i < h - 1; ++i) {
        const std::uint16_t* row = picture.Row(i);
        const float dy = static_cast<float>(i) - cy;
        const float dys = dy * s;
        const float dyc = dy * c;
        for (int j = 0; j < w - 1; ++j) {
            const std::uint16_t p = row[j];
            if (p == key) continue;
            const float X = xc + col_c[static_cast<std::size_t>(j)] - dys;
            const float Y = yc + col_s[static_cast<std::size_t>(j)] + dyc;
            if (!(1.0F < X && X < tw - 1.0F && 1.0F < Y && Y < th - 1.0F)) continue;
            // The centre and its four neighbours, so that the forward mapping leaves no holes.
            const int tx = static_cast<int>(X);
            const int ty = static_cast<int>(Y);
            std::uint16_t* centre = pixels + static_cast<std::ptrdiff_t>(ty) * pitch + tx;
            centre[-1] = p;
            centre[0] = p;
            centre[1] = p;
            pixels[static_cast<std::ptrdiff_t>(static_cast<int>(Y + 1.0F)) * pitch + tx] = p;
            pixels[static_cast<std::ptrdiff_t>(static_cast<int>(Y - 1.0F)) * pitch + tx] = p;
        }
    }
}

void CSprite::BuildAlphaFromMask(int width, int height) {
    if (!m_pSurfaceMask) return;
    m_aAlpha.clear();
    const int w = std::min(width, m_pSurfaceMask->Width());
    const int h = std::min(height, m_pSurfaceMask->Height());
    if (w <= 0 || h <= 0) return;
    m_aAlpha.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const std::uint16_t* row = m_pSurfaceMask->Row(y);
        for (int x = 0; x < w; ++x) {
            const int blue = row[x] & 0xFF & 0x1F;
            const int alpha = std::min(255, static_cast<int>(blue * 8.23));
            m_aAlpha.push_back(static_cast<std::uint8_t>(alpha));
        }
    }
}

int CSprite::DrawAlpha(Surface* target, int alpha) {
    if (m_bHasWorkSurface == 0) return 0;
    ApplyMirrorRequests();
    if (m_bMaskLoaded != 0 && m_bAlphaMask == 0) OverlayMask();
    if (m_bMaskLoaded == 0) m_bAlphaMask = 0;
    if (!m_pDDSurface) return 0;
    Surface* source = m_pDDSurface.get();
    if (m_nPlaceWidth != m_nImageWidth || m_nPlaceHeight != m_nImageHeight) {
        if (!m_pWorkSurface) return 0;
        nivora::video::Blit(*m_pWorkSurface, Rect{0, 0, m_nPlaceWidth, m_nPlaceHeight}, *m_pDDSurface, m_rcSource);
        source = m_pWorkSurface.get();
    }
    return m_bAlphaMask != 0 ? BlendMasked(source, target, 16) : Blend(source, target, alpha, 16);
}

int CSprite::Blend(Surface* source, Surface* target, int alpha, int bits_per_pixel) {
    if (source == nullptr || target == nullptr || source->IsLost() || target->IsLost()) return -1;
    if (bits_per_pixel != 16) return 0;
    const int a = std::clamp(alpha, 0, 256);
    const int q = a / 4;
    const int width = m_bHasWorkSurface != 0 ? m_nPlaceWidth : m_nImageWidth;
    const int height = m_bHasWorkSurface != 0 ? m_nPlaceHeight : m_nImageHeight;
    if (width <= 0 || height <= 0) return 0;
    // Source columns and rows that are both in the picture read and on the target written.
    const Rect bounds = EffectBounds(*target);
    const Span cols = VisibleSpan(m_nX, std::min(width, source->Width()), bounds.left, bounds.right);
    const Span rows = VisibleSpan(m_nY, std::min(height, source->Height()), bounds.top, bounds.bottom);
    if (cols.empty() || rows.empty()) return 0;
    const int j0 = cols.first, j1 = cols.last, i0 = rows.first, i1 = rows.last;
    const bool keyed = m_bUseColorKey != 0;
    const auto key = static_cast<std::uint16_t>(m_dwColorKeyLow);
    // An odd width blends its first column alone; the rest go in pairs.
    const int paired_from = std::max(j0, width % 2);
    for (int i = i0; i < i1; ++i) {
        const std::uint16_t* srow = source->Row(i);
        std::uint16_t* drow = target->Row(m_nY + i) + m_nX;
        if (j0 < paired_from) {
            const std::uint16_t sp = srow[0];
            if (!(keyed && sp == key)) drow[0] = BlendSingle(sp, drow[0], a);
        }
        if (paired_from < j1) BlendPairedRow(srow + paired_from, drow + paired_from, j1 - paired_from, a, q, keyed, key);
    }
    return 0;
}

int CSprite::BlendMasked(Surface* source, Surface* target, int bits_per_pixel) {
    if (source == nullptr || target == nullptr || source->IsLost() || target->IsLost()) return -1;
    if (bits_per_pixel != 16) return 0;
    const int width = m_nPlaceWidth;
    const int height = m_nPlaceHeight;
    if (width <= 0 || height <= 0) return 0;
    const Rect bounds = EffectBounds(*target);
    const Span cols = VisibleSpan(m_nX, std::min(width, source->Width()), bounds.left, bounds.right);
    const Span rows = VisibleSpan(m_nY, std::min(height, source->Height()), bounds.top, bounds.bottom);
    if (cols.empty() || rows.empty()) return 0;
    const int j0 = cols.first, j1 = cols.last, i0 = rows.first, i1 = rows.last;
    const auto key = static_cast<std::uint16_t>(m_dwColorKeyLow);
    const std::size_t count = m_aAlpha.size();
    std::vector<std::uint8_t> padded;  // alpha of a row that runs past the array's end (255 each)
    for (int i = i0; i < i1; ++i) {
        const std::uint16_t* srow = source->Row(i);
        std::uint16_t* drow = target->Row(m_nY + i) + m_nX;
        // The alpha index counts every pixel of the placed picture, clipped ones too.
        const std::size_t k = static_cast<std::size_t>(i) * static_cast<std::size_t>(width) + static_cast<std::size_t>(j0);
        const auto n = static_cast<std::size_t>(j1 - j0);
        const std::uint8_t* alpha = nullptr;
        if (k + n <= count) {
            alpha = m_aAlpha.data() + k;
        } else {
            padded.assign(n, 255);
            if (k < count) std::copy(m_aAlpha.begin() + static_cast<std::ptrdiff_t>(k), m_aAlpha.end(), padded.begin());
            alpha = padded.data();
        }
        BlendMaskedRow(srow + j0, drow + j0, alpha, j1 - j0, key);
    }
    return 0;
}

int CSprite::DrawScrolled(int direction, int amount) {
    if (amount == 0 || !m_pDDSurface) return 0;
    const int w = m_nImageWidth;
    const int h = m_nImageHeight;
    if (!m_pWorkSurface) m_pWorkSurface = NewSurface(w, h);
    if (!m_pWorkSurface || direction < 0 || direction > 3) return 0;
    // An amount beyond the picture wraps around it (a full turn leaves the picture as it was).
    const int size = direction <= 1 ? w : h;
    if (size <= 0) return 0;
    const int n = ((amount % size) + size) % size;
    if (n == 0) return 0;
    struct Step {
        Rect from, to;
    };
    Step steps[3];
    switch (direction) {
        case 0:
            steps[0] = {{w - n, 0, w, h}, {0, 0, n, h}};
            steps[1] = {{0, 0, w - n, h}, {n, 0, w, h}};
            steps[2] = {{0, 0, n, h}, {0, 0, n, h}};
            break;
        case 1:
            steps[0] = {{0, 0, n, h}, {w - n, 0, w, h}};
            steps[1] = {{n, 0, w, h}, {0, 0, w - n, h}};
            steps[2] = {{w - n, 0, w, h}, {w - n, 0, w, h}};
            break;
        case 2:
            steps[0] = {{0, h - n, w, h}, {0, 0, w, n}};
            steps[1] = {{0, 0, w, h - n}, {0, n, w, h}};
            steps[2] = {{0, 0, w, n}, {0, 0, w, n}};
            break;
        default:
            steps[0] = {{0, 0, w, n}, {0, h - n, w, h}};
            steps[1] = {{0, n, w, h}, {0, 0, w, h - n}};
            steps[2] = {{0, h - n, w, h}, {0, h - n, w, h}};
            break;
    }
    Surface& image = *m_pDDSurface;
    Surface& work = *m_pWorkSurface;
    nivora::video::Blit(work, steps[0].to, image, steps[0].from);
    nivora::video::Blit(image, steps[1].to, image, steps[1].from);
    nivora::video::Blit(image, steps[2].to, work, steps[2].from);
    return 0;
}
