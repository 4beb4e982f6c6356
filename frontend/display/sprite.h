// A sprite: one picture in an RGB565 surface of its own, placed and stretched onto a target surface,
// with a colour key, a mask (an overlay, or per-pixel alpha), mirroring once per load, a linear
// move, collision rectangles, and the pixel effects of sprite_effects.cpp (rotation, alpha
// blending, wrap-around scrolling).
//
// Every draw keeps inside its surfaces: a sprite without an image surface draws nothing, loads copy
// only the part of the picture that exists (the rest of the surface stays black), and the pixel
// effects clip to the target's size and to m_nTargetWidth x m_nTargetHeight when those are set.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/display/dx_display.h"
#include "platform/video/blit.h"
#include "platform/video/surface.h"

// The pictures built into the program ("LOADING", "NIVORAINTRO"): name to encoded picture bytes.
using SpriteResourceModule = std::function<std::optional<std::string>(std::string_view name)>;

class CSprite {
public:
    CSprite();
    virtual ~CSprite();
    CSprite(const CSprite&) = delete;
    CSprite& operator=(const CSprite&) = delete;

    // Virtual operations, in this order.
    virtual void StepMove();
    virtual int LoadImage(const std::string& file_name);
    virtual int LoadImageGdiPlus(const std::string& file_name);
    virtual int LoadBitmap(const std::string& resource_name);
    virtual int LoadMask(const std::string& file_name);

    int Create(SurfaceMaker* direct_draw, const std::string& file_name, nivora::video::Surface* back_target,
               nivora::video::Surface* primary_target, bool from_resource);
    int Reload(SurfaceMaker* direct_draw, const std::string& file_name, nivora::video::Surface* back_target,
               nivora::video::Surface* primary_target, bool from_resource, bool release_image);
    void CreateWorkSurface(int width, int height);
    void ReleaseSurfaces();
    bool IsLoadFailed() const { return m_bLoadFailed != 0; }
    void SetResourceModule(const SpriteResourceModule* module) { m_hResourceModule = module; }
    void MoveTo(int x, int y);
    void Place(int x, int y, int width, int height);
    // A HIGH of 0 stands for LOW (a one-value key).
    void SetColorKey(std::uint32_t low, std::uint32_t high, bool use);
    DxResult Fill(std::uint32_t value);
    // Opaque stretched draw onto the primary target (SELECTOR nonzero) or the back target.
    DxResult Draw(int selector);
    // Keyed stretched draw (or the rotation when m_fAngle is above 0), then the boxes. CLIP_TO_DISPLAY
    // cuts a picture drawn at its own size to the display; FX may add a mirror.
    DxResult Blit(int selector, bool clip_to_display, const nivora::video::BlitFx* fx);
    void MirrorUpDown();
    void MirrorLeftRight();
    bool Collides(const CSprite& other) const;
    int CollisionLeft() const { return m_nX + m_nHitLeft; }
    int CollisionTop() const { return m_nY + m_nHitTop; }
    int CollisionRight() const { return m_nX + m_nPlaceWidth - m_nHitRight; }
    int CollisionBottom() const { return m_nY + m_nPlaceHeight - m_nHitBottom; }
    bool AttachClipper(nivora::video::Surface* surface, int count, const nivora::video::Rect* rects);
    // Sets the mirror requests from a mode (-1 or 0 none, 1 left-right, 2 up-down, 3 both, others
    // unchanged) and makes them apply again to the next draw.
    void SetMirrorFlip(int mode);

    // Writes the file name into a placeholder picture (red, centred in RECT); installed by the text
    // drawing, so that a missing picture shows its name. Without one the placeholder is a framed
    // white box.
    using PlaceholderTextHook =
        std::function<void(nivora::video::Surface& surface, const nivora::video::Rect& rect, const std::string& text)>;
    static void SetPlaceholderTextHook(PlaceholderTextHook hook);

    // Pixel effects (sprite_effects.cpp).
    void DrawRotated(nivora::video::Surface* target, float angle);
    int DrawAlpha(nivora::video::Surface* target, int alpha);
    int Blend(nivora::video::Surface* source, nivora::video::Surface* target, int alpha, int bits_per_pixel);
    int BlendMasked(nivora::video::Surface* source, nivora::video::Surface* target, int bits_per_pixel);
    void BuildAlphaFromMask(int width, int height);
    int DrawScrolled(int direction, int amount);

    const SpriteResourceModule* m_hResourceModule = nullptr;
    SurfaceMaker* m_pDirectDraw = nullptr;
    std::unique_ptr<nivora::video::Surface> m_pDDSurface;
    std::unique_ptr<nivora::video::Surface> m_pWorkSurface;
    nivora::video::Surface* m_pPrimaryTarget = nullptr;
    nivora::video::Surface* m_pBackTarget = nullptr;
    std::unique_ptr<nivora::video::Surface> m_pSurfaceMask;
    std::unique_ptr<nivora::video::Surface> m_pRotationSurface;
    std::vector<std::uint8_t> m_aAlpha;
    std::uint8_t m_bAlphaMask = 0;
    std::int32_t m_nHitLeft = -1;
    std::int32_t m_nHitTop = -1;
    std::int32_t m_nHitRight = -1;
    std::int32_t m_nHitBottom = -1;
    std::uint8_t m_bShowHitBox = 0;
    std::int32_t m_nZoneLeft = 0;
    std::int32_t m_nZoneTop = 0;
    std::int32_t m_nZoneRight = 0;
    std::int32_t m_nZoneBottom = 0;
    std::uint8_t m_bShowZoneBox = 0;
    std::int32_t m_bFrame = 0;
    std::uint32_t m_clrFrame = 0xFFFFFF;
    std::int32_t m_nFrameWidth = 5;
    std::int32_t m_nSrcX = -1;
    std::int32_t m_nSrcY = -1;
    std::int32_t m_nImageWidth = -1;
    std::int32_t m_nImageHeight = -1;
    std::int32_t m_nMaskWidth = -1;
    std::int32_t m_nMaskHeight = -1;
    // 0 (not set): the pixel effects keep to the target surface alone.
    std::int32_t m_nTargetWidth = 0;
    std::int32_t m_nTargetHeight = 0;
    nivora::video::Rect m_rcSource{-1, -1, -1, -1};
    nivora::video::Rect m_rcMask{};
    std::int32_t m_nX = 0;
    std::int32_t m_nY = 0;
    std::int32_t m_nPlaceWidth = 0;
    std::int32_t m_nPlaceHeight = 0;
    std::int32_t m_nPrevY = 0;
    std::int32_t m_nPrevX = 0;
    std::uint8_t m_bMoving = 0;
    std::int32_t m_nMoveX = 0;
    std::int32_t m_nMoveY = 0;
    std::int32_t m_nMoveStartX = 0;
    std::int32_t m_nMoveStartY = 0;
    std::int32_t m_nMoveEndX = 0;
    std::int32_t m_nMoveEndY = 0;
    std::int32_t m_nMoveKind = -1;
    float m_fMoveSlope = 1.0F;
    std::int32_t m_nMoveStep = 1;
    std::uint8_t m_bMoveVertical = 0;
    std::uint32_t m_dwColorKeyLow = 0;
    std::uint32_t m_dwColorKeyHigh = 0;
    std::uint8_t m_bUseColorKey = 1;
    std::uint8_t m_bMirrorUpDown = 0;
    std::uint8_t m_bMirroredUpDown = 0;
    std::uint8_t m_bMirrorLeftRight = 0;
    std::uint8_t m_bMirroredLeftRight = 0;
    std::string m_strFileName;
    std::uint8_t m_bLoaded = 0;
    std::uint8_t m_bMaskLoaded = 0;
    std::uint8_t m_bFixedSize = 0;
    std::int32_t m_nFixedWidth = 640;
    std::int32_t m_nFixedHeight = 480;
    float m_fAngle = 0.0F;
    std::array<float, 360> m_afSin{};
    std::array<float, 361> m_afCos{};
    std::uint8_t m_bLoadFailed = 0;
    std::uint8_t m_bHasWorkSurface = 0;

protected:
    // A new surface from m_pDirectDraw; null without one or when it refuses.
    std::unique_ptr<nivora::video::Surface> NewSurface(int width, int height) const;
    // Decodes FILE_NAME (or a resource) into a picture; nullopt when there is none.
    static std::optional<nivora::video::Surface> DecodeFile(const std::string& file_name,
                                                            std::string* error = nullptr);
    // Steps 2 to 5 of a load: size, image surface, copy (with the frame when FRAMED), or the
    // placeholder naming FILE_NAME when PICTURE is empty. 1 on success, 0 when no surface was made.
    int FillImageFromPicture(const std::optional<nivora::video::Surface>& picture, const std::string& file_name,
                             bool framed, bool trace_failure);
    // Copies WIDTH x HEIGHT of PICTURE from (src_x, src_y) to (x, y) of TARGET, only the part that
    // lies inside the picture.
    static void CopyPicturePart(nivora::video::Surface& target, int x, int y, int width, int height,
                                const nivora::video::Surface& picture, int src_x, int src_y);
    void ApplyMirrorRequests();
    void OverlayMask();
    nivora::video::Surface* ChooseTarget(int selector) const;
    void DrawBox(nivora::video::Surface& target, int left_inset, int top_inset, int right_inset, int bottom_inset) const;
    // The rectangle the pixel effects may write in TARGET.
    nivora::video::Rect EffectBounds(const nivora::video::Surface& target) const;
    nivora::video::BlitFx KeyFx() const;
};

// Writes the description of RESULT as a trace line (nothing for success).
void DirectDrawErrorText(DxResult result);
