#include "frontend/display/sprite.h"

#include "frontend/display/packed_image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/system/system.h"
#include "platform/video/image.h"

using nivora::video::BlitFx;
using nivora::video::BlitResult;
using nivora::video::ColorKey;
using nivora::video::Mirror;
using nivora::video::Rect;
using nivora::video::Surface;

namespace {

CSprite::PlaceholderTextHook& PlaceholderText() {
    static CSprite::PlaceholderTextHook hook;
    return hook;
}

DxResult FromBlit(BlitResult r) { return r == BlitResult::Ok ? DxResult::Ok : DxResult::InvalidRect; }

constexpr std::uint16_t kWhite = 0xFFFF;

}  // namespace

void DirectDrawErrorText(DxResult result) {
    if (result != DxResult::Ok) g_DxDisplay.DebugLog(DxResultText(result));
}

void CSprite::SetPlaceholderTextHook(PlaceholderTextHook hook) { PlaceholderText() = std::move(hook); }

CSprite::CSprite() {
    for (std::size_t i = 0; i < m_afSin.size(); ++i) {
        m_afSin[i] = static_cast<float>(std::sin(static_cast<double>(i) * std::numbers::pi / 180.0));
    }
    for (std::size_t i = 0; i < m_afCos.size(); ++i) {
        m_afCos[i] = static_cast<float>(std::cos(static_cast<double>(i) * std::numbers::pi / 180.0));
    }
}

CSprite::~CSprite() = default;

std::unique_ptr<Surface> CSprite::NewSurface(int width, int height) const {
    if (m_pDirectDraw == nullptr) return nullptr;
    return m_pDirectDraw->CreateSurface(width, height);
}

std::optional<Surface> CSprite::DecodeFile(const std::string& file_name, std::string* error) {
    if (file_name.empty()) return std::nullopt;
    // A layout's packed pictures are unpacked in memory under their picture's name.
    const std::optional<std::string> bytes = ReadLayoutPicture(file_name);
    if (!bytes) return std::nullopt;
    return nivora::video::DecodePicture(*bytes, error);
}

void CSprite::CopyPicturePart(Surface& target, int x, int y, int width, int height, const Surface& picture, int src_x,
                              int src_y) {
    if (width <= 0 || height <= 0) return;
    const Rect part = Intersect(Rect{src_x, src_y, src_x + width, src_y + height}, picture.Bounds());
    if (part.Empty()) return;
    nivora::video::BlitAt(target, x + (part.left - src_x), y + (part.top - src_y), picture, part);
}

int CSprite::FillImageFromPicture(const std::optional<Surface>& picture, const std::string& file_name, bool framed,
                                  bool trace_failure) {
    if (!picture) {
        m_bLoadFailed = 1;
        m_nImageWidth = 320;
        m_nImageHeight = 50;
        m_nSrcX = 0;
        m_nSrcY = 0;
    } else if (m_nImageWidth == -1) {
        m_nImageWidth = m_bFixedSize != 0 ? m_nFixedWidth : picture->Width();
        m_nImageHeight = m_bFixedSize != 0 ? m_nFixedHeight : picture->Height();
        m_nSrcX = 0;
        m_nSrcY = 0;
    }
    m_rcSource = Rect{0, 0, m_nImageWidth, m_nImageHeight};
    m_pDDSurface = NewSurface(m_nImageWidth, m_nImageHeight);
    if (!m_pDDSurface) {
        if (trace_failure) g_DxDisplay.DebugLog("*************Error on CreateSurface sprite:" + file_name);
        return 0;
    }
    Surface& image = *m_pDDSurface;
    if (picture && !framed) {
        CopyPicturePart(image, 0, 0, m_nImageWidth, m_nImageHeight, *picture, m_nSrcX, m_nSrcY);
    } else if (picture) {
        const int f = m_nFrameWidth;
        nivora::video::Fill(image, nivora::video::Rgb565::FromColorRef(m_clrFrame).value);
        CopyPicturePart(image, f, f, m_nImageWidth - 2 * f, m_nImageHeight - 2 * f, *picture, m_nSrcX, m_nSrcY);
    } else {
        // The placeholder: white, framed by the default black pen, the file name in red.
        nivora::video::Fill(image, 0x0000);
        nivora::video::FillRect(image, Rect{1, 1, m_nImageWidth - 1, m_nImageHeight - 1}, kWhite);
        if (PlaceholderText()) PlaceholderText()(image, image.Bounds(), file_name);
    }
    return 1;
}

int CSprite::LoadImage(const std::string& file_name) {
    m_bLoadFailed = 0;
    return FillImageFromPicture(DecodeFile(file_name), file_name, m_bFrame != 0, true);
}

int CSprite::LoadBitmap(const std::string& resource_name) {
    if (m_hResourceModule == nullptr || !*m_hResourceModule) return 0;
    m_bLoadFailed = 0;
    std::optional<Surface> picture;
    if (const std::optional<std::string> bytes = (*m_hResourceModule)(resource_name)) {
        picture = nivora::video::DecodePicture(*bytes);
    }
    return FillImageFromPicture(picture, resource_name, false, false);
}

int CSprite::LoadImageGdiPlus(const std::string& file_name) {
    const std::optional<Surface> picture = DecodeFile(file_name);
    if (!picture) return 0;
    g_DxDisplay.DebugLog(file_name);
    g_DxDisplay.DebugLog("OK");
    if (m_nImageWidth == -1) {
        m_nImageWidth = picture->Width();
        m_nImageHeight = picture->Height();
        m_nSrcX = 0;
        m_nSrcY = 0;
    }
    m_rcSource = Rect{0, 0, m_nImageWidth, m_nImageHeight};
    m_pDDSurface = NewSurface(m_nImageWidth, m_nImageHeight);
    if (!m_pDDSurface) return 0;
    nivora::video::Blit(*m_pDDSurface, m_pDDSurface->Bounds(), *picture, picture->Bounds());
    return 1;
}

int CSprite::LoadMask(const std::string& file_name) {
    nivora::sys::Trace("\nLOAD MASK:" + file_name);
    m_bLoadFailed = 0;
    const std::optional<Surface> picture = DecodeFile(file_name);
    if (!picture) {
        m_bLoadFailed = 1;
        return 0;
    }
    if (m_nMaskWidth == -1) {
        m_nMaskWidth = picture->Width();
        m_nMaskHeight = picture->Height();
        m_nSrcX = 0;
        m_nSrcY = 0;
    }
    m_rcMask = Rect{0, 0, m_nMaskWidth, m_nMaskHeight};
    m_pSurfaceMask = NewSurface(m_nMaskWidth, m_nMaskHeight);
    if (!m_pSurfaceMask) {
        g_DxDisplay.DebugLog("*************Error on CreateSurface m_pSurfaceMask sprite:" + file_name);
        return 0;
    }
    CopyPicturePart(*m_pSurfaceMask, 0, 0, m_nMaskWidth, m_nMaskHeight, *picture, m_nSrcX, m_nSrcY);
    m_bMaskLoaded = 1;
    if (m_bAlphaMask != 0) BuildAlphaFromMask(m_nMaskWidth, m_nMaskHeight);
    return 1;
}

int CSprite::Create(SurfaceMaker* direct_draw, const std::string& file_name, Surface* back_target,
                    Surface* primary_target, bool from_resource) {
    m_pDirectDraw = direct_draw;
    m_nSrcX = -1;
    m_nSrcY = -1;
    m_nImageWidth = -1;
    m_nImageHeight = -1;
    m_strFileName = file_name;
    if (from_resource) {
        LoadBitmap(file_name);
    } else {
        LoadImage(file_name);
    }
    m_pPrimaryTarget = primary_target;
    m_pBackTarget = back_target;
    Place(0, 0, m_nImageWidth, m_nImageHeight);
    m_bLoaded = 1;
    return 1;
}

int CSprite::Reload(SurfaceMaker* direct_draw, const std::string& file_name, Surface* back_target,
                    Surface* primary_target, bool from_resource, bool release_image) {
    m_pDirectDraw = direct_draw;
    m_nMaskWidth = -1;
    m_bMirroredUpDown = 0;
    m_bMirroredLeftRight = 0;
    m_nSrcX = -1;
    m_nSrcY = -1;
    m_nImageWidth = -1;
    m_nImageHeight = -1;
    m_bMaskLoaded = 0;
    if (release_image) m_pDDSurface.reset();
    m_pWorkSurface.reset();
    m_pSurfaceMask.reset();
    m_pRotationSurface.reset();
    return Create(direct_draw, file_name, back_target, primary_target, from_resource);
}

void CSprite::CreateWorkSurface(int width, int height) {
    m_bHasWorkSurface = 1;
    if (!m_pWorkSurface) m_pWorkSurface = NewSurface(std::max(width, m_nImageWidth), std::max(height, m_nImageHeight));
}

void CSprite::ReleaseSurfaces() {
    m_nSrcX = -1;
    m_nSrcY = -1;
    m_nImageWidth = -1;
    m_nImageHeight = -1;
    m_pBackTarget = nullptr;
    m_pPrimaryTarget = nullptr;
    m_pDDSurface.reset();
    m_pWorkSurface.reset();
    m_pRotationSurface.reset();
}

void CSprite::MoveTo(int x, int y) {
    m_nPrevX = m_nX;
    m_nPrevY = m_nY;
    m_nX = x;
    m_nY = y;
}

void CSprite::Place(int x, int y, int width, int height) {
    m_nX = x;
    m_nY = y;
    m_nPlaceWidth = width;
    m_nPlaceHeight = height;
}

void CSprite::SetColorKey(std::uint32_t low, std::uint32_t high, bool use) {
    m_dwColorKeyLow = low;
    m_dwColorKeyHigh = high != 0 ? high : low;
    m_bUseColorKey = use ? 1 : 0;
}

BlitFx CSprite::KeyFx() const {
    BlitFx fx;
    fx.use_key = m_bUseColorKey != 0;
    fx.key = ColorKey{static_cast<std::uint16_t>(m_dwColorKeyLow), static_cast<std::uint16_t>(m_dwColorKeyHigh)};
    return fx;
}

DxResult CSprite::Fill(std::uint32_t value) {
    if (!m_pDDSurface) return DxResult::NoSurface;
    nivora::video::Fill(*m_pDDSurface, static_cast<std::uint16_t>(value));
    return DxResult::Ok;
}

void CSprite::MirrorUpDown() {
    if (m_bMirroredUpDown != 0) return;
    if (m_pDDSurface) {
        BlitFx fx;
        fx.mirror = Mirror::UpDown;
        nivora::video::Blit(*m_pDDSurface, m_rcSource, *m_pDDSurface, m_pDDSurface->Bounds(), fx);
    }
    m_bMirroredUpDown = 1;
}

void CSprite::MirrorLeftRight() {
    if (m_bMirroredLeftRight != 0) return;
    if (m_pDDSurface) {
        BlitFx fx;
        fx.mirror = Mirror::LeftRight;
        nivora::video::Blit(*m_pDDSurface, m_rcSource, *m_pDDSurface, m_pDDSurface->Bounds(), fx);
    }
    m_bMirroredLeftRight = 1;
}

void CSprite::SetMirrorFlip(int mode) {
    m_bMirroredLeftRight = 0;
    m_bMirroredUpDown = 0;
    switch (mode) {
        case -1:
        case 0: m_bMirrorLeftRight = 0; m_bMirrorUpDown = 0; break;
        case 1: m_bMirrorLeftRight = 1; m_bMirrorUpDown = 0; break;
        case 2: m_bMirrorLeftRight = 0; m_bMirrorUpDown = 1; break;
        case 3: m_bMirrorLeftRight = 1; m_bMirrorUpDown = 1; break;
        default: break;
    }
}

void CSprite::ApplyMirrorRequests() {
    if (m_bMirrorLeftRight != 0) MirrorLeftRight();
    if (m_bMirrorUpDown != 0) MirrorUpDown();
}

void CSprite::OverlayMask() {
    if (m_bMaskLoaded == 0 || !m_pSurfaceMask || !m_pDDSurface) return;
    BlitFx fx;
    fx.use_key = true;
    fx.key = ColorKey{kWhite, kWhite};
    nivora::video::Blit(*m_pDDSurface, m_rcSource, *m_pSurfaceMask, m_rcMask, fx);
}

Surface* CSprite::ChooseTarget(int selector) const { return selector != 0 ? m_pPrimaryTarget : m_pBackTarget; }

DxResult CSprite::Draw(int selector) {
    if (m_bMoving != 0) StepMove();
    ApplyMirrorRequests();
    OverlayMask();
    Surface* target = ChooseTarget(selector);
    if (target == nullptr || !m_pDDSurface) return DxResult::NoSurface;
    if (target->IsLost()) target->Restore();
    return FromBlit(nivora::video::Blit(*target, nivora::video::MakeRect(m_nX, m_nY, m_nPlaceWidth, m_nPlaceHeight),
                                        *m_pDDSurface, m_rcSource));
}

DxResult CSprite::Blit(int selector, bool clip_to_display, const BlitFx* fx) {
    ApplyMirrorRequests();
    OverlayMask();
    if (m_bMoving != 0) StepMove();
    Surface* target = ChooseTarget(selector);
    if (target == nullptr || !m_pDDSurface) return DxResult::NoSurface;

    const int display_width = m_pDirectDraw != nullptr ? m_pDirectDraw->DisplayWidth() : target->Width();
    const int display_height = m_pDirectDraw != nullptr ? m_pDirectDraw->DisplayHeight() : target->Height();
    Rect dest = nivora::video::MakeRect(m_nX, m_nY, m_nPlaceWidth, m_nPlaceHeight);
    Rect source = m_rcSource;
    if (clip_to_display) {
        if (dest.right >= display_width) {
            dest.right = display_width;
            source.right = display_width - m_nX;
        }
        if (dest.bottom >= display_height) {
            dest.bottom = display_height;
            source.bottom = display_height - m_nY;
        }
        if (m_nX < 0) {
            dest.left = 0;
            source.left += -m_nX;
        }
        if (m_nY < 0) {
            dest.top = 0;
            source.top += -m_nY;
        }
    }
    if (target->IsLost()) {
        g_DxDisplay.DebugLog("SURFACE LOST lpDDSurface:" + m_strFileName);
        target->Restore();
        g_DxDisplay.DebugLogNumber(0);
        g_DxDisplay.DebugLog("The method succeeded.");
    }
    if (m_pDDSurface->IsLost()) {
        g_DxDisplay.DebugLog("SURFACE LOST m_pDDSurface:" + m_strFileName);
        m_pDDSurface->Restore();
    }
    DxResult result = DxResult::Ok;
    if (m_fAngle > 0.0F) {
        if (m_fAngle >= 360.0F) m_fAngle = 0.0F;
        DrawRotated(target, m_fAngle);
    } else {
        BlitFx keyed = KeyFx();
        if (fx != nullptr) keyed.mirror = fx->mirror;
        result = FromBlit(nivora::video::Blit(*target, dest, *m_pDDSurface, source, keyed));
        DirectDrawErrorText(result);
    }
    if (m_bShowHitBox != 0) DrawBox(*target, m_nHitLeft, m_nHitTop, m_nHitRight, m_nHitBottom);
    if (m_bShowZoneBox != 0) DrawBox(*target, m_nZoneLeft, m_nZoneTop, m_nZoneRight, m_nZoneBottom);
    return result;
}

void CSprite::DrawBox(Surface& target, int left_inset, int top_inset, int right_inset, int bottom_inset) const {
    // A rectangle in the default pen and brush: a black outline around white.
    const Rect box{m_nX + left_inset, m_nY + top_inset, m_nX + m_nPlaceWidth - right_inset,
                   m_nY + m_nPlaceHeight - bottom_inset};
    if (box.Empty()) return;
    nivora::video::FillRect(target, box, 0x0000);
    nivora::video::FillRect(target, Rect{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, kWhite);
}

void CSprite::StepMove() {
    if (m_nMoveKind != -1) return;
    bool arrived = false;
    if (m_bMoveVertical == 0) {
        const auto reached = [](int current, int start, int end) { return end >= start ? current >= end : current <= end; };
        arrived = reached(m_nMoveX, m_nMoveStartX, m_nMoveEndX) && reached(m_nMoveY, m_nMoveStartY, m_nMoveEndY);
    } else {
        arrived = (m_nMoveEndY > m_nMoveStartY && m_nMoveY >= m_nMoveEndY) ||
                  (m_nMoveEndY < m_nMoveStartY && m_nMoveY <= m_nMoveEndY);
    }
    if (arrived) {
        m_bMoving = 0;
        return;
    }
    if (m_bMoveVertical == 0) {
        m_nMoveX += m_nMoveEndX > m_nMoveStartX ? m_nMoveStep : -m_nMoveStep;
        const float y = static_cast<float>(m_nMoveX - m_nMoveEndX) * m_fMoveSlope + static_cast<float>(m_nMoveEndY);
        m_nMoveY = static_cast<std::int32_t>(std::trunc(y));
    } else {
        m_nMoveY += m_nMoveEndY > m_nMoveStartY ? m_nMoveStep : -m_nMoveStep;
    }
    m_nPrevY = m_nY;
    m_nPrevX = m_nX;
    m_nX = m_nMoveX;
    m_nY = m_nMoveY;
}

bool CSprite::Collides(const CSprite& other) const {
    const Rect a{CollisionLeft(), CollisionTop(), CollisionRight(), CollisionBottom()};
    const Rect b{other.CollisionLeft(), other.CollisionTop(), other.CollisionRight(), other.CollisionBottom()};
    return !Intersect(a, b).Empty();
}

bool CSprite::AttachClipper(Surface* surface, int count, const Rect* rects) {
    if (surface == nullptr || count <= 0 || rects == nullptr) return false;
    const Rect bound = nivora::video::BoundingRect(rects, count);
    surface->SetClipRect(bound);
    g_DxDisplay.DebugLog("Clipper 0.9");
    g_DxDisplay.DebugLog("End Attach Clipper");
    return true;
}

Rect CSprite::EffectBounds(const Surface& target) const {
    const int w = m_nTargetWidth > 0 ? std::min(m_nTargetWidth, target.Width()) : target.Width();
    const int h = m_nTargetHeight > 0 ? std::min(m_nTargetHeight, target.Height()) : target.Height();
    return Rect{0, 0, w, h};
}
