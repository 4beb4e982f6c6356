/*
 * Builds the font specs in layers: PlainTextFont sets size and weight, FacedTextFont adds angle,
 * smoothing and face, and ListTextFont then replaces the weight. The remaining functions draw with
 * such specs on a surface the caller supplies, and InstallSpritePlaceholderText registers one of
 * them with CSprite.
 */
#include "frontend/display/gdi_text.h"

#include <cmath>
#include <string>

#include "frontend/display/sprite.h"

namespace nivora::display {

int TruncateAngle(float tenths) {
    // NaN and infinities must be caught first, since converting them to an integer is undefined.
    if (!std::isfinite(tenths)) return 0;
    const double t = std::trunc(static_cast<double>(tenths));
    // Beyond a million tenths the angle can only be a data error; whole turns change nothing.
    if (t > 1.0e9 || t < -1.0e9) return 0;
    // The limit of 1.0e9 lies below the 32-bit maximum of 2,147,483,647, so the cast is defined;
    // -899.9 arrives as -899.0 and gives -899.
    return static_cast<int>(t);
}

nivora::text::FontSpec PlainTextFont(int width, int height) {
    nivora::text::FontSpec spec;
    spec.width = width;
    spec.height = height;
    spec.weight = kWeightDontCare;
    return spec;
}

nivora::text::FontSpec FacedTextFont(int width, int height, float escapement, std::string_view face, int quality) {
    nivora::text::FontSpec spec = PlainTextFont(width, height);
    spec.escapement = TruncateAngle(escapement);
    spec.antialiased = IsAntialiased(quality);
    spec.face = std::string(face);
    return spec;
}

nivora::text::FontSpec ListTextFont(int width, int height, float escapement, std::string_view face, int quality) {
    nivora::text::FontSpec spec = FacedTextFont(width, height, escapement, face, quality);
    spec.weight = kWeightNormal;
    return spec;
}

nivora::text::FontSpec DefaultContextFont() {
    nivora::text::FontSpec spec;
    spec.height = 16;
    spec.weight = 700;
    spec.face = "System";
    return spec;
}

void DrawPlaceholderName(nivora::video::Surface& surface, const nivora::video::Rect& rect, std::string_view name) {
    nivora::video::Rect r = rect;
    // A COLORREF holds red in its lowest byte, so 0x0000FF is red, not blue.
    nivora::text::DrawTextInRect(surface, nivora::text::Font::Create(DefaultContextFont()), name, r,
                                 nivora::text::format::kCenter | nivora::text::format::kVCenter,
                                 TransparentPaint(0x0000FF));
}

int DrawTextOnSurface(nivora::video::Surface& surface, const nivora::video::Rect& rect, std::string_view text,
                      int width, int height, std::uint32_t color, std::uint32_t format, std::string_view face,
                      int quality, int weight) {
    nivora::text::FontSpec spec = FacedTextFont(width, height, 0.0F, face, quality);
    // Must follow FacedTextFont, which has already stored weight 0 through PlainTextFont.
    spec.weight = weight;
    nivora::video::Rect r = rect;
    return nivora::text::DrawTextInRect(surface, nivora::text::Font::Create(spec), text, r, format,
                                        TransparentPaint(color));
}

void InstallSpritePlaceholderText() {
    // The lambda captures nothing, so the hook stays valid after this function returns.
    CSprite::SetPlaceholderTextHook(
        [](nivora::video::Surface& surface, const nivora::video::Rect& rect, const std::string& name) {
            DrawPlaceholderName(surface, rect, name);
        });
}

}  // namespace nivora::display
