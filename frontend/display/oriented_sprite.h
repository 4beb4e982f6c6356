// Turned pictures for upright monitors: a sprite that keeps its picture turned by a quarter in its
// image surface (orientation 2 clockwise, any other value but 1 counter-clockwise), and the turning
// of a whole finished frame before it is presented.
#pragma once

#include <memory>
#include <string>

#include "frontend/display/sprite.h"

class COrientedSprite : public CSprite {
public:
    COrientedSprite() = default;
    ~COrientedSprite() override;

    void SetOrientation(int orientation) { m_nOrientation = orientation; }
    // Loads FILE_NAME turned for the orientation (orientation 1: as a plain reload). 1 when the
    // picture was loaded and turned.
    int Load(SurfaceMaker* direct_draw, const std::string& file_name, nivora::video::Surface* back_target,
             nivora::video::Surface* primary_target);
    int LoadImage(const std::string& file_name) override;
    // Takes SURFACE (a frame or a video picture) turned into the image surface. The image surface
    // is made again only when its size changes, so turning frame after frame allocates nothing.
    int CreateFromSurface(const nivora::video::Surface* surface, SurfaceMaker* direct_draw,
                          nivora::video::Surface* back_target, nivora::video::Surface* primary_target);
    void CopyFromSurface(const nivora::video::Surface* surface);
    void RotateIntoImage();

    std::unique_ptr<nivora::video::Surface> m_pSourceSurface;
    int m_nOrientation = 1;

private:
    void RotateFrom(const nivora::video::Surface& source);
    void ExchangeSides();
};

// Turns the display's back surface into SPRITE for ORIENTATION and makes the turned frame the
// render target (render size LAYOUT_HEIGHT x LAYOUT_WIDTH).
void PrepareOrientedFrame(COrientedSprite& sprite, int orientation, int layout_width, int layout_height);
// The same with LAYOUTORIENTATION and the layout's resolution.
void PrepareOrientedFrame(COrientedSprite& sprite);

// Presents the frame, turned when ORIENTATION is not 1, through one sprite kept for the purpose;
// the back surface is the render target again afterwards.
DxResult PresentOriented(int orientation, int layout_width, int layout_height);
// The same with LAYOUTORIENTATION and the layout's resolution.
DxResult PresentOriented();
