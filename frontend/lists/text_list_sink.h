// What the list widgets and the media zones draw through: text in a font asked for by value, and
// pictures loaded from files, placed, blended and written on. The program's sink draws on the
// display engine's back surface with sprites (DisplayListSink); tests give a recording sink that
// counts loads. Every operation is called on the UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/video/surface.h"

// A font as the list widgets ask for it: face, height and average character width in pixels
// (width 0: the face's natural width), escapement in tenths of a degree, output quality. The sink
// keeps the fonts it made, so asking for the same font again costs a lookup.
struct ListFont {
    std::string face;
    int height = 0;
    int width = 0;
    int escapement = 0;
    int quality = 5;
    int weight = 400;
    friend bool operator==(const ListFont&, const ListFont&) = default;
};

// A place on the back surface: left, top, width and height.
struct ListPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ListPlace&, const ListPlace&) = default;
};

// How a picture is loaded.
struct ListPictureLoad {
    std::string file;             // the picture, Windows form
    std::uint32_t color_key = 0;  // TRANSPARENT_COLOR
    bool use_color_key = true;
    std::string mask_file;        // "" for none
    int orientation = 1;          // 1 as it is; 2 and 3 turned for an upright screen
    // A picture surface of this size in place of the picture's own (0: the picture's size).
    int fixed_width = 0;
    int fixed_height = 0;
    // Frame drawn around the picture (frame_around, frame_color, frame_width).
    int frame_around = 0;
    std::uint32_t frame_color = 0xFFFFFF;
    int frame_width = 0;
    bool gradual_mask = false;
};

// A video playing into a picture (the selection picture of a list, a media zone).
class IListVideo {
public:
    virtual ~IListVideo() = default;
    virtual bool HasEnded() const = 0;
    virtual int FrameWidth() const = 0;
    virtual int FrameHeight() const = 0;
};

// A loaded picture.
class IListPicture {
public:
    virtual ~IListPicture() = default;
    // The file could not be loaded: the picture is the placeholder that names it.
    virtual bool IsLoadFailed() const = 0;
    // The picture's own size.
    virtual int NaturalWidth() const = 0;
    virtual int NaturalHeight() const = 0;
    // Draws the picture stretched into PLACE: colour-keyed and opaque when ALPHA is 255 or more,
    // else blended with ALPHA. ANGLE turns it (degrees); MIRROR and FLIP turn it over left-right
    // and up-down. Every write stays inside the back surface.
    virtual void Draw(const ListPlace& place, int alpha, float angle = 0.0F, bool mirror = false,
                      bool flip = false) = 0;
    // Writes TEXT on the picture's own surface in FONT and COLOR, laid out in the whole picture by
    // the DrawText FORMAT, transparent behind the glyphs.
    virtual void WriteText(std::string_view text, const ListFont& font, std::uint32_t color, std::uint32_t format) = 0;
    // Fills the picture with COLOR (a COLORREF).
    virtual void Fill(std::uint32_t color) = 0;
    // Copies VIDEO's current frame into the picture, INSET pixels in from each side; false when
    // the video has no frame to give.
    virtual bool TakeVideoFrame(IListVideo& video, int inset) = 0;
    // The same into AREA of the picture's own surface (clipped to it).
    virtual bool TakeVideoFrameAt(IListVideo& video, const nivora::video::Rect& area) = 0;
};

class IListDrawSink {
public:
    virtual ~IListDrawSink() = default;
    // TEXT (Windows-1252 bytes) laid out in RECT by the DrawText FORMAT in FONT and COLOR (a
    // COLORREF), transparent behind the glyphs, clipped to the back surface.
    virtual void DrawText(const ListFont& font, const nivora::video::Rect& rect, std::string_view text,
                          std::uint32_t color, std::uint32_t format) = 0;
    // Width in pixels of TEXT's single line in FONT.
    virtual int MeasureText(const ListFont& font, std::string_view text) = 0;
    // Never null: a file that cannot be loaded gives the placeholder picture (IsLoadFailed).
    virtual std::unique_ptr<IListPicture> LoadPicture(const ListPictureLoad& load) = 0;
    // True for a regular file that can be read (a folder answers false).
    virtual bool FileExists(const std::string& path) = 0;
    // Opens PATH and starts it playing (looping), with sound when SOUND; SLOT is the front end's
    // video slot to play in, or -1 for a player of the caller's own. Null when it does not open.
    virtual std::unique_ptr<IListVideo> OpenVideo(const std::string& path, bool sound, int slot) = 0;
    // VIDEO's current frame stretched into PLACE of the back surface, clipped to it.
    virtual void DrawVideo(IListVideo& video, const ListPlace& place) = 0;
    // Fills the whole back surface with black.
    virtual void ClearBack() = 0;
};

// The sink over g_DxDisplay and its sprites, the video players and the platform's files.
IListDrawSink& DisplayListSink();
