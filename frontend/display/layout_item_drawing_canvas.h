// Where the screen renderer, the main screen paint and the item handlers draw: the display's back
// surface, through the sprites' own drawing and the display's text. One small interface, so that
// tests can see what is drawn and in which order; CDisplayLayoutCanvas is the real one.
#pragma once

#include <cstdint>
#include <string_view>

#include "frontend/display/sprite.h"
#include "platform/video/surface.h"

class ILayoutCanvas {
  public:
    virtual ~ILayoutCanvas() = default;

    // Fills the back surface with the 16-bit VALUE.
    virtual void Clear(std::uint32_t value) = 0;
    // The sprite draw of an item: blended with ALPHA onto the sprite's back target when ALPHA is
    // below 255, else colour-keyed (CSprite::Blit). The sprite's place, angle and mirror apply.
    virtual void DrawSprite(CSprite& sprite, int alpha) = 0;
    // Shifts the sprite's own picture by AMOUNT pixels with wrap-around (CSprite::DrawScrolled;
    // directions 0 right, 1 left, 2 down, 3 up).
    virtual void ScrollSprite(CSprite& sprite, int direction, int amount) = 0;
    // Copies SOURCE of the back surface into the whole of the sprite's image surface, stretched.
    // True when something was copied (the caller then makes the mirror apply to the fresh copy).
    virtual bool CaptureBackSurface(CSprite& sprite, const nivora::video::Rect& source) = 0;
    // The display's text operations (CDxDisplay::DrawTextInRect and DrawTextAtAngle).
    virtual void DrawTextInRect(const nivora::video::Rect& rect, std::string_view text, int width, int height,
                                std::uint32_t color, float orientation, float escapement,
                                std::uint32_t format, std::string_view face, int quality) = 0;
    virtual void DrawTextAtAngle(int x, int y, std::string_view text, int width, int height,
                                 std::uint32_t color, float orientation, float escapement,
                                 std::string_view face, int quality) = 0;
};

// Copies SOURCE of BACK into the whole of TARGET by nearest neighbour (the blitter's sampling: target
// column i takes source column source.left + ((2i + 1) x source width) / (2 x target width), rows
// alike). SOURCE may reach outside BACK: the target pixels whose sample lies outside are 0 (nothing
// drawn there, the clear colour), and nothing is read outside BACK. False, TARGET untouched, when
// SOURCE or TARGET is empty or SOURCE misses BACK altogether.
bool CaptureClipped(nivora::video::Surface& target, const nivora::video::Surface& back,
                    const nivora::video::Rect& source);

// The canvas of the display g_DxDisplay.
class CDisplayLayoutCanvas : public ILayoutCanvas {
  public:
    void Clear(std::uint32_t value) override;
    void DrawSprite(CSprite& sprite, int alpha) override;
    void ScrollSprite(CSprite& sprite, int direction, int amount) override;
    bool CaptureBackSurface(CSprite& sprite, const nivora::video::Rect& source) override;
    void DrawTextInRect(const nivora::video::Rect& rect, std::string_view text, int width, int height,
                        std::uint32_t color, float orientation, float escapement, std::uint32_t format,
                        std::string_view face, int quality) override;
    void DrawTextAtAngle(int x, int y, std::string_view text, int width, int height, std::uint32_t color,
                         float orientation, float escapement, std::string_view face, int quality) override;
};

// The canvas RenderLayoutItems () and PaintMainScreen () draw on: the one given, else the display's.
void SetLayoutCanvas(ILayoutCanvas* canvas);
ILayoutCanvas& LayoutCanvas();
