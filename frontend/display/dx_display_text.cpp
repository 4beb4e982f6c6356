// CDxDisplay's text operations: fonts by the Windows rules, drawn into the back surface.
#include <memory>

#include "frontend/display/dx_display.h"
#include "frontend/display/gdi_text.h"

namespace {

using nivora::display::FacedTextFont;
using nivora::display::OpaquePaint;
using nivora::display::PlainTextFont;
using nivora::display::TransparentPaint;
namespace text = nivora::text;

}  // namespace

// Draws text into the back surface: each operation builds a font spec, has text::Font::Create turn
// it into a font, and passes that with a transparent or opaque paint to the platform's text
// drawing. Drawing is silently skipped while the display is not initialised or has no back
// surface. Callers that draw repeatedly can instead keep a font from CreateTextFont and pass it to
// DrawTextWithFont and MeasureTextWithFont. ShowMainWindow draws its banner through the same path
// before it presents.
void CDxDisplay::DrawTextAt(int x, int y, std::string_view text, int width, int height, std::uint32_t color) {
    if (!m_bInitialized || m_pBack == nullptr) return;
    text::DrawTextAt(*m_pBack, text::Font::Create(PlainTextFont(width, height)), x, y, text, TransparentPaint(color));
}

void CDxDisplay::DrawTextAtOpaque(int x, int y, std::string_view text, int width, int height, std::uint32_t color,
                                  std::uint32_t background) {
    if (!m_bInitialized || m_pBack == nullptr) return;
    text::DrawTextAt(*m_pBack, text::Font::Create(PlainTextFont(width, height)), x, y, text,
                     OpaquePaint(color, background));
}

void CDxDisplay::DrawTextCentered(const nivora::video::Rect& rect, std::string_view text, int width, int height,
                                  std::uint32_t color) {
    if (!m_bInitialized || m_pBack == nullptr) return;
    text::FontSpec spec = PlainTextFont(width, height);
    // PlainTextFont leaves anti-aliasing at the spec's default, so it is switched on here for
    // centred text alone.
    spec.antialiased = true;
    // The layout call gets a local copy, so the caller's rectangle stays unchanged whatever the
    // call does to it.
    nivora::video::Rect r = rect;
    text::DrawTextInRect(*m_pBack, text::Font::Create(spec), text, r, text::format::kCenter, TransparentPaint(color));
}

void CDxDisplay::DrawTextInRectOpaque(const nivora::video::Rect& rect, std::string_view text, int width, int height,
                                      std::uint32_t color, std::uint32_t background, std::uint32_t format,
                                      std::string_view face, int quality) {
    if (!m_bInitialized || m_pBack == nullptr) return;
    nivora::video::Rect r = rect;
    // The escapement is fixed at 0, so opaque text in a rectangle is not turned.
    text::DrawTextInRect(*m_pBack, text::Font::Create(FacedTextFont(width, height, 0, face, quality)), text, r,
                         format, OpaquePaint(color, background));
}

// The orientation argument is accepted but ignored; only the escapement turns the text, in tenths
// of a degree, so 900 is a quarter turn.
void CDxDisplay::DrawTextInRect(const nivora::video::Rect& rect, std::string_view text, int width, int height,
                                std::uint32_t color, float /*orientation*/, float escapement, std::uint32_t format,
                                std::string_view face, int quality) {
    if (!m_bInitialized || m_pBack == nullptr) return;
    nivora::video::Rect r = rect;
    text::DrawTextInRect(*m_pBack, text::Font::Create(FacedTextFont(width, height, escapement, face, quality)), text,
                         r, format, TransparentPaint(color));
}

void CDxDisplay::DrawTextAtAngle(int x, int y, std::string_view text, int width, int height, std::uint32_t color,
                                 float /*orientation*/, float escapement, std::string_view face, int quality) {
    if (!m_bInitialized || m_pBack == nullptr) return;
    text::DrawTextAt(*m_pBack, text::Font::Create(FacedTextFont(width, height, escapement, face, quality)), x, y,
                     text, TransparentPaint(color));
}

// Needs only an initialised display, not a back surface, because nothing is drawn yet. The null
// result before initialisation can be passed on: DrawTextWithFont then draws nothing and
// MeasureTextWithFont gives 0.
std::shared_ptr<CDxDisplay::TextFont> CDxDisplay::CreateTextFont(int width, int height, float /*orientation*/,
                                                                 float escapement, std::string_view face,
                                                                 int quality) {
    if (!m_bInitialized) return nullptr;
    auto font = std::make_shared<TextFont>();
    font->font = text::Font::Create(nivora::display::ListTextFont(width, height, escapement, face, quality));
    return font;
}

// The font is borrowed for the call, so the caller's shared pointer must keep it alive until this
// returns.
void CDxDisplay::DrawTextWithFont(const TextFont* font, const nivora::video::Rect& rect, std::string_view text,
                                  std::uint32_t color, std::uint32_t format) {
    if (!m_bInitialized || m_pBack == nullptr || font == nullptr) return;
    nivora::video::Rect r = rect;
    text::DrawTextInRect(*m_pBack, font->font, text, r, format, TransparentPaint(color));
}

// Measuring needs neither the back surface nor an initialised display, only the font.
int CDxDisplay::MeasureTextWithFont(const TextFont* font, std::string_view text) const {
    if (font == nullptr) return 0;
    return text::MeasureText(font->font, text).width;
}

void CDxDisplay::ShowMainWindow(bool hide_banner) {
    if (m_hWnd == nullptr) return;
    m_hWnd->Show();
    // The banner has to be drawn before Present to be part of what is presented. If the display is
    // not initialised, DrawTextAt returns without drawing and Present is still called.
    if (!hide_banner) DrawTextAt(1, 1, nivora::display::kVersionBanner, 8, 8, 0xFFFFFF);
    Present();
}
