#include "frontend/display/oriented_sprite.h"

#include <cstring>
#include <utility>

#include "frontend/core/front_end_config.h"
#include "platform/video/blit.h"
#include "platform/video/image.h"

using nivora::video::QuarterTurn;
using nivora::video::Rect;
using nivora::video::Surface;

COrientedSprite::~COrientedSprite() { m_pDDSurface.reset(); }

void COrientedSprite::ExchangeSides() {
    std::swap(m_nImageWidth, m_nImageHeight);
    m_rcSource = Rect{0, 0, m_nImageWidth, m_nImageHeight};
    std::swap(m_nPlaceWidth, m_nPlaceHeight);
}

void COrientedSprite::RotateFrom(const Surface& source) {
    if (!m_pDDSurface || source.IsLost() || m_pDDSurface->IsLost()) return;
    nivora::video::TurnQuarter(*m_pDDSurface, source,
                               m_nOrientation == 2 ? QuarterTurn::Clockwise : QuarterTurn::CounterClockwise);
}

void COrientedSprite::RotateIntoImage() {
    if (m_pSourceSurface) RotateFrom(*m_pSourceSurface);
}

int COrientedSprite::LoadImage(const std::string& file_name) {
    if (m_nOrientation == 1) return CSprite::LoadImage(file_name);
    std::string error;
    const std::optional<Surface> picture = DecodeFile(file_name, &error);
    if (!picture) {
        if (!error.empty()) g_DxDisplay.DebugLog(error);
        m_bLoadFailed = 1;
        return 0;
    }
    if (m_nImageWidth == -1) {
        m_nImageWidth = m_bFixedSize != 0 ? m_nFixedWidth : picture->Width();
        m_nImageHeight = m_bFixedSize != 0 ? m_nFixedHeight : picture->Height();
        m_nSrcX = 0;
        m_nSrcY = 0;
    }
    m_rcSource = Rect{0, 0, m_nImageWidth, m_nImageHeight};
    m_pSourceSurface = NewSurface(m_nImageWidth, m_nImageHeight);
    if (!m_pSourceSurface) return 0;
    CopyPicturePart(*m_pSourceSurface, 0, 0, m_nImageWidth, m_nImageHeight, *picture, m_nSrcX, m_nSrcY);
    return 1;
}

int COrientedSprite::Load(SurfaceMaker* direct_draw, const std::string& file_name, Surface* back_target,
                          Surface* primary_target) {
    if (m_nOrientation == 1) {
        Reload(direct_draw, file_name, back_target, primary_target, false, true);
        return IsLoadFailed() ? 0 : 1;
    }
    m_nSrcX = -1;
    m_nSrcY = -1;
    m_nImageWidth = -1;
    m_nImageHeight = -1;
    m_pDirectDraw = direct_draw;
    m_strFileName = file_name;
    m_bLoadFailed = 0;
    const int loaded = LoadImage(file_name);
    Place(0, 0, m_nImageWidth, m_nImageHeight);
    m_pBackTarget = back_target;
    m_pPrimaryTarget = primary_target;
    m_bLoaded = 1;
    if (m_bLoadFailed != 0 || loaded == 0 || !m_pSourceSurface) return 0;

    m_pDDSurface = NewSurface(m_nImageHeight, m_nImageWidth);
    if (!m_pDDSurface) {
        g_DxDisplay.DebugLog("***ERROR ON INIT : " + file_name);
        DirectDrawErrorText(DxResult::OutOfMemory);
        m_bLoadFailed = 1;
        m_pSourceSurface.reset();
        return 0;
    }
    RotateIntoImage();
    ExchangeSides();
    m_pSourceSurface.reset();
    return 1;
}

void COrientedSprite::CopyFromSurface(const Surface* surface) {
    if (surface == nullptr) return;
    const int w = surface->Width();
    const int h = surface->Height();
    if (!m_pSourceSurface || m_pSourceSurface->Width() != w || m_pSourceSurface->Height() != h) {
        m_pSourceSurface = NewSurface(w, h);
    }
    if (!m_pSourceSurface) return;
    std::memcpy(m_pSourceSurface->Data(), surface->Data(), static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 2);
    m_rcSource = Rect{0, 0, w, h};
}

int COrientedSprite::CreateFromSurface(const Surface* surface, SurfaceMaker* direct_draw, Surface* back_target,
                                       Surface* primary_target) {
    if (surface == nullptr || surface->Empty()) {
        m_bLoadFailed = 1;
        return 0;
    }
    const int w = surface->Width();
    const int h = surface->Height();
    m_nSrcX = -1;
    m_nSrcY = -1;
    m_pDirectDraw = direct_draw;
    m_nImageWidth = w;
    m_nImageHeight = h;
    m_strFileName = "EMPTY";
    m_rcSource = Rect{0, 0, w, h};
    Place(0, 0, w, h);
    m_pBackTarget = back_target;
    m_pPrimaryTarget = primary_target;
    m_bLoaded = 1;
    // The frame is turned straight from SURFACE: no copy of it is needed, and the turned surface
    // stays from one frame to the next.
    if (!m_pDDSurface || m_pDDSurface->Width() != h || m_pDDSurface->Height() != w) {
        m_pDDSurface = NewSurface(h, w);
    }
    if (!m_pDDSurface) {
        DirectDrawErrorText(DxResult::OutOfMemory);
        m_bLoadFailed = 1;
        return 0;
    }
    m_bLoadFailed = 0;
    RotateFrom(*surface);
    ExchangeSides();
    return 1;
}

void PrepareOrientedFrame(COrientedSprite& sprite, int orientation, int layout_width, int layout_height) {
    sprite.SetOrientation(orientation);
    sprite.CreateFromSurface(g_DxDisplay.m_pBack, g_DxDisplay.m_pDD7, g_DxDisplay.m_pBack, g_DxDisplay.m_pPrimary);
    sprite.Place(0, 0, layout_width, layout_height);
    g_DxDisplay.SetRenderTarget(sprite.m_pDDSurface.get(), layout_height, layout_width);
}

void PrepareOrientedFrame(COrientedSprite& sprite) {
    PrepareOrientedFrame(sprite, g_Config.m_nLayoutOrientation, g_Config.m_nLayoutResolutionX,
                         g_Config.m_nLayoutResolutionY);
}

DxResult PresentOriented(int orientation, int layout_width, int layout_height) {
    if (orientation == 1) return g_DxDisplay.Present();
    static COrientedSprite frame;
    PrepareOrientedFrame(frame, orientation, layout_width, layout_height);
    const DxResult result = g_DxDisplay.Present();
    g_DxDisplay.SetRenderTarget(g_DxDisplay.m_pBack, layout_width, layout_height);
    return result;
}

DxResult PresentOriented() {
    return PresentOriented(g_Config.m_nLayoutOrientation, g_Config.m_nLayoutResolutionX, g_Config.m_nLayoutResolutionY);
}
