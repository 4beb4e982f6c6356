// The display engine: the front end's one window, its back surface and its presents, the joystick
// and key reads, random numbers and trace lines. One instance, g_DxDisplay, used on the UI thread.
//
// Drawing goes into RGB565 surfaces in memory (platform/video); a present shows the render target
// (the back surface unless a turned frame stands in for it) through the window:
//   - exclusive mode (m_bPageFlip): the back surface, unmirrored, at the display size;
//   - windowed (m_bWindowed): the whole render target stretched into the client area;
//   - otherwise the render target at the display size, stretched when the render size differs, in
//     the mirror setting of m_bMirror and m_bMirrorScreen (see PresentMirrored).
// The "display mode" is never changed: full screen shows the display size scaled to the desktop
// with its aspect kept.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/video/blit.h"
#include "platform/video/display.h"
#include "platform/video/surface.h"

// Results of the drawing operations, for trace lines and callers that test them.
enum class DxResult {
    Ok,
    InvalidRect,   // a rectangle outside its surface, or empty
    NoSurface,     // the surface does not exist
    SurfaceLost,   // the surface was lost and must be restored first
    OutOfMemory,   // a surface could not be made
    NotOpen,       // no window to present into
};

// Maker of every surface the display and the sprites hold (what the DirectDraw object was to
// them), and keeper of the display mode's size. A surface is refused when a side is not 1 to
// kMaxSurfaceSide pixels, or while a test has asked for failures.
class SurfaceMaker {
public:
    static constexpr int kMaxSurfaceSide = 16384;

    std::unique_ptr<nivora::video::Surface> CreateSurface(int width, int height);
    // Makes SLOT a WIDTH x HEIGHT surface, reusing the object it holds (cleared, unclipped, not
    // lost), so that pointers to it stay valid; false, leaving SLOT as it was, where CreateSurface
    // would refuse.
    bool RemakeSurface(std::unique_ptr<nivora::video::Surface>& slot, int width, int height);
    // The display mode (the size presents fill).
    int DisplayWidth() const { return m_nModeWidth; }
    int DisplayHeight() const { return m_nModeHeight; }
    void SetDisplayMode(int width, int height) {
        m_nModeWidth = width;
        m_nModeHeight = height;
    }
    // The next COUNT creations fail (tests drive the callers' failure paths).
    void FailCreationsForTesting(int count) { m_nFailuresLeft = count; }

private:
    int m_nModeWidth = 0;
    int m_nModeHeight = 0;
    int m_nFailuresLeft = 0;
};

// Joystick 1 as the input mapping reads it: directions and buttons 0 or 1, raw positions in the
// multimedia range 0 to 65535, levels 0 to 3 (analog strength of the deflection).
struct JoystickState {
    std::int32_t up = 0, down = 0, left = 0, right = 0;
    std::int32_t button1 = 0, button2 = 0, button3 = 0, button4 = 0;
    std::int32_t x = 0, y = 0;
    std::int32_t xCentre = 0, yCentre = 0;
    std::int32_t xMax = 0, yMax = 0;
    std::int32_t xMin = 0, yMin = 0;
    std::int32_t xLevel = 0, yLevel = 0;
};

// Fills STATE from a joystick position and the axis ranges: buttons from bits 0 to 3, directions
// beyond a dead zone of 1500 units around each centre, levels at an eighth, a third and two thirds
// of each half-range, and the raw values (see ReadJoystickState).
void GradeJoystickPosition(JoystickState& state, std::uint32_t x, std::uint32_t y, std::uint32_t buttons,
                           std::uint16_t x_min, std::uint16_t x_max, std::uint16_t y_min, std::uint16_t y_max);

// What one present shows: SOURCE of SURFACE, mirrored as given, over the display size.
struct PresentPlan {
    const nivora::video::Surface* surface = nullptr;
    nivora::video::Rect source{};
    nivora::video::Mirror mirror = nivora::video::Mirror::None;
};

// Cooperative-level flags given to Init. They are taken as the callers pass them; whether the
// picture fills the screen or a window follows m_bWindowed, and page flipping m_bPageFlip.
enum : std::uint32_t {
    kCoopFullScreen = 0x01,
    kCoopNoWindowChanges = 0x04,
    kCoopNormal = 0x08,
    kCoopExclusive = 0x10,
};

class CDxDisplay {
public:
    CDxDisplay();
    ~CDxDisplay();
    CDxDisplay(const CDxDisplay&) = delete;
    CDxDisplay& operator=(const CDxDisplay&) = delete;

    // Opens the window "Nivora Front-End": full screen at the desktop's size, or windowed with a
    // client area of m_nWindowWidth x m_nWindowHeight when m_bWindowed is set. The window's events
    // are read by the event loop, not here. False when no window can be made (a trace line says why).
    bool CreateMainWindow(int menu_id = 0, void* instance = nullptr);
    // Sets the display size (WIDTH x HEIGHT) and makes the primary and back surfaces: the back
    // surface is the display size with page flipping, else the render size, and is clipped to
    // its picture. 1 on success, 0 on failure (sizes out of range, no memory).
    int Init(int width, int height, int bits_per_pixel, std::uint32_t coop_flags);
    void RecreateSurfaces();
    void ReleaseAll();
    void ReleaseSurfaces();
    void SetRenderTarget(nivora::video::Surface* target, int width, int height);
    void SetRenderSize(int width, int height);
    // Fills the whole back surface with the 16-bit VALUE; a lost back surface is restored first.
    DxResult Clear(std::uint32_t value);
    DxResult Present();
    DxResult PresentToWindow();
    DxResult PresentStretched();
    // Turned for the opposite player: mirrored left to right when MIRROR_SCREEN is set, else
    // turned by a half (mirrored both ways).
    DxResult PresentMirrored(bool mirror_screen);
    // What Present would show now (no window needed).
    PresentPlan PlanPresent() const;
    // Clips drawing into SURFACE to the rectangles (their bounding box when there is more than
    // one); false when COUNT is not positive or no surface is given.
    bool AttachClipper(nivora::video::Surface* surface, int count, const nivora::video::Rect* rects);
    // The last presented frame at the display size, as it was shown (for screen captures).
    std::optional<nivora::video::Surface> LastPresentedFrame() const;

    // True while the key of VIRTUAL_KEY (a Windows virtual-key code) is held down.
    bool IsKeyDown(int virtual_key) const;
    bool InitJoystick();
    void ReadJoystickState(JoystickState& state);

    // A value in [LOW, HIGH) after reseeding from the tick count; LOW when HIGH equals LOW.
    int GetRandomNumber(int low, int high);
    // The same without reseeding.
    int RandomInRange(int low, int high);
    void DebugLog(std::string_view text);
    void DebugLogNumber(std::uint32_t value);
    void DebugLogFloat(float value);
    std::string DebugLogLastError();

    // ---- Text on the back surface (dx_display_text.cpp) --------------------------------------
    // Text on surfaces. Text is Windows-1252 bytes (to the first zero byte); colours are COLORREF
    // values (0x00BBGGRR); WIDTH and HEIGHT are the font's average character width and its height
    // in pixels by the Windows rules (0: the default); angles are tenths of a degree, truncated
    // toward zero, the text turning counter-clockwise about the top-left of its first cell (the
    // orientation angle is taken but the escapement turns the glyphs, as Windows fonts do). FORMAT
    // holds the Windows DrawText flags (see platform/text/text_draw.h). Nothing is drawn, and no
    // font is made, while m_bInitialized is clear or there is no back surface; every draw keeps
    // inside the back surface.
    struct TextFont;  // gdi_text.h

    // Transparent background, the default proportional face.
    void DrawTextAt(int x, int y, std::string_view text, int width, int height, std::uint32_t color);
    // The same on an opaque BACKGROUND behind the text's cell.
    void DrawTextAtOpaque(int x, int y, std::string_view text, int width, int height, std::uint32_t color,
                          std::uint32_t background);
    // Centred across RECT at its top, anti-aliased.
    void DrawTextCentered(const nivora::video::Rect& rect, std::string_view text, int width, int height,
                          std::uint32_t color);
    // Laid out in RECT by FORMAT with the face FACE and output QUALITY.
    void DrawTextInRect(const nivora::video::Rect& rect, std::string_view text, int width, int height,
                        std::uint32_t color, float orientation, float escapement, std::uint32_t format,
                        std::string_view face, int quality);
    // The same on an opaque BACKGROUND behind the laid-out text.
    void DrawTextInRectOpaque(const nivora::video::Rect& rect, std::string_view text, int width, int height,
                              std::uint32_t color, std::uint32_t background, std::uint32_t format,
                              std::string_view face, int quality);
    void DrawTextAtAngle(int x, int y, std::string_view text, int width, int height, std::uint32_t color,
                         float orientation, float escapement, std::string_view face, int quality);
    // A font for many draws (weight 400); null while the engine is not initialised. The caller keeps
    // it as long as it draws with it.
    std::shared_ptr<TextFont> CreateTextFont(int width, int height, float orientation, float escapement,
                                             std::string_view face, int quality);
    // Draws with FONT (a null font draws nothing), transparent, laid out in RECT by FORMAT.
    void DrawTextWithFont(const TextFont* font, const nivora::video::Rect& rect, std::string_view text,
                          std::uint32_t color, std::uint32_t format);
    // Width in pixels of TEXT's single line in FONT (0 for a null font), for placing text after text.
    int MeasureTextWithFont(const TextFont* font, std::string_view text) const;
    // Shows the window, writes the version banner at (1, 1) unless HIDE_BANNER, and presents.
    // Nothing without a window.
    void ShowMainWindow(bool hide_banner);
    // ---- end of text operations --------------------------------------------------------------

    std::int32_t m_nDisplayWidth = 0;
    std::int32_t m_nDisplayHeight = 0;
    std::int32_t m_nBitsPerPixel = 0;
    std::int32_t m_nRenderWidth = -1;
    std::int32_t m_nRenderHeight = -1;
    std::uint16_t m_wJoyXMin = 0;
    std::uint16_t m_wJoyXMax = 0;
    std::uint16_t m_wJoyYMin = 0;
    std::uint16_t m_wJoyYMax = 0;
    std::uint16_t m_wJoyXCentre = 0;
    std::uint16_t m_wJoyYCentre = 0;
    std::int32_t m_bJoystickPresent = 0;
    std::uint8_t m_bPageFlip = 1;
    std::uint8_t m_bWindowed = 0;
    std::uint8_t m_bMirror = 0;
    std::uint8_t m_bMirrorScreen = 0;
    std::int32_t m_nWindowWidth = 640;
    std::int32_t m_nWindowHeight = 480;
    void* m_hInstance = nullptr;
    SurfaceMaker* m_pDD = nullptr;
    SurfaceMaker* m_pDD7 = nullptr;
    nivora::video::Surface* m_pPrimary = nullptr;
    nivora::video::Surface* m_pBack = nullptr;
    std::optional<nivora::video::Rect> m_rcClipper;
    std::uint8_t m_bInitialized = 0;
    nivora::video::Display* m_hWnd = nullptr;
    nivora::video::Surface* m_pRenderTarget = nullptr;

private:
    bool MakeSurfaces(bool trace);
    DxResult Show(const PresentPlan& plan);

    SurfaceMaker m_SurfaceMaker;
    nivora::video::Display m_Window;
    std::unique_ptr<nivora::video::Surface> m_PrimarySurface;
    std::unique_ptr<nivora::video::Surface> m_BackSurface;
    std::uint32_t m_nRandomState = 1;
};

// Description of a result (DirectDrawErrorText writes it as a trace line).
std::string_view DxResultText(DxResult result);

extern CDxDisplay g_DxDisplay;
