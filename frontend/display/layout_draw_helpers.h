// Small drawing helpers of the layout: fitting a picture into a box with its aspect kept, and
// drawing a sprite item at a place with its item's alpha and frame. (The mirror mode of an item is
// set by CSprite::SetMirrorFlip.)
#pragma once

#include "frontend/display/layout_item.h"
#include "frontend/display/sprite.h"

// Fits a picture of IMAGE_WIDTH x IMAGE_HEIGHT into the box BOX_WIDTH x BOX_HEIGHT, which receive
// the result, keeping the ratio RATIO (-1.0 for the picture's own width / height). The caller
// centres the result. A picture or ratio that gives no usable proportion (a side of 0 or less, not
// a number) leaves the box as it is.
void FitSizeKeepingAspect(float image_width, float image_height, float& box_width, float& box_height, float ratio);

// Places SPRITE at (X, Y) in WIDTH x HEIGHT with ANGLE degrees, bounds its pixel effects to the
// layout's resolution, takes the item's frame settings, and, when SHOWN, draws it onto its back
// target: blended with the item's alpha when that is below 255, otherwise colour-keyed.
void DrawImageWithAlpha(CSprite& sprite, const CLayoutItem& item, int x, int y, int width, int height, bool shown,
                        int angle);
// The same with the layout resolution given.
void DrawImageWithAlpha(CSprite& sprite, const CLayoutItem& item, int x, int y, int width, int height, bool shown,
                        int angle, int layout_width, int layout_height);
