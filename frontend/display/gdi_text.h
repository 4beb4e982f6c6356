// The fonts of the display engine's text operations (dx_display_text.cpp) and the font handle that
// CDxDisplay::CreateTextFont gives the text lists.
//
// Each text operation asks for its font by the Windows rules: a width and a height in pixels (the
// average character width and the character or cell height, 0 for the default), angles in tenths
// of a degree, a face name and an output quality. The platform caches fonts, so a font asked for on
// every call costs a lookup, not a load.
#pragma once

#include <cstdint>
#include <string_view>

#include "frontend/display/dx_display.h"
#include "platform/text/font.h"
#include "platform/text/text_draw.h"

// What CDxDisplay::CreateTextFont hands out: the caller keeps it while it draws with it.
struct CDxDisplay::TextFont {
    nivora::text::Font font;
};

namespace nivora::display {

// Output qualities of the Windows font calls.
inline constexpr int kDefaultQuality = 0;
inline constexpr int kNonAntialiasedQuality = 3;
inline constexpr int kAntialiasedQuality = 4;
inline constexpr int kClearTypeQuality = 5;

// Font weights: 0 lets the face choose (normal), 400 normal, 700 bold.
inline constexpr int kWeightDontCare = 0;
inline constexpr int kWeightNormal = 400;

// An angle in tenths of a degree as the font takes it: truncated toward zero (899.9 gives 899).
// Values the integer cannot hold, and NaN, give 0 (no turn) rather than an undefined conversion;
// any whole number of turns draws the same.
int TruncateAngle(float tenths);

// Every quality draws anti-aliased glyphs except the non-anti-aliased one.
constexpr bool IsAntialiased(int quality) { return quality != kNonAntialiasedQuality; }

// The banner written at (1, 1) when the window is first shown.
inline constexpr std::string_view kVersionBanner = "NivoraFE v0.20,9 BETA";

// The font of each operation (see the operation in dx_display.h).
nivora::text::FontSpec PlainTextFont(int width, int height);  // DrawTextAt, DrawTextAtOpaque, DrawTextCentered
nivora::text::FontSpec FacedTextFont(int width, int height, float escapement, std::string_view face,
                                     int quality);  // DrawTextInRect, DrawTextAtAngle
nivora::text::FontSpec ListTextFont(int width, int height, float escapement, std::string_view face,
                                    int quality);  // CreateTextFont

// A COLORREF as text colour, on a transparent or an opaque background.
constexpr nivora::text::TextPaint TransparentPaint(std::uint32_t color) { return nivora::text::TextPaint{color}; }
constexpr nivora::text::TextPaint OpaquePaint(std::uint32_t color, std::uint32_t background) {
    return nivora::text::TextPaint{color, background};
}

}  // namespace nivora::display

namespace nivora::display {

// The font a surface's device context has before any font is chosen (the system font: 16 pixels,
// bold, proportional), for text drawn without a font of its own.
nivora::text::FontSpec DefaultContextFont();

// Writes NAME into a placeholder picture the way a missing picture shows it: red, in the device
// context's default font (16 pixels, bold), centred across RECT at its top (DT_CENTER | DT_VCENTER
// without single-line placement), clipped to RECT.
void DrawPlaceholderName(nivora::video::Surface& surface, const nivora::video::Rect& rect, std::string_view name);

// Makes the sprites' placeholders carry their file names (CSprite::SetPlaceholderTextHook).
void InstallSpritePlaceholderText();

// Text written through another surface's device context (a picture's own surface, not the back
// surface): a font of WIDTH x HEIGHT, WEIGHT, FACE and QUALITY, COLOR on a transparent background,
// laid out in RECT by FORMAT and clipped to it and to SURFACE. Returns the text's height as
// DrawText does.
int DrawTextOnSurface(nivora::video::Surface& surface, const nivora::video::Rect& rect, std::string_view text,
                      int width, int height, std::uint32_t color, std::uint32_t format, std::string_view face,
                      int quality, int weight = kWeightDontCare);

}  // namespace nivora::display
