/*
 * Keeps the front end's surfaces, chooses which part of them a present shows and how it is
 * mirrored, grades joystick positions and produces random numbers. Init stores the sizes, points
 * m_pDD7 at the built-in SurfaceMaker and has MakeSurfaces build the primary and back surfaces;
 * ReleaseSurfaces empties them and RecreateSurfaces makes them again from the stored sizes. The
 * presents build a PresentPlan and hand it to Show, which needs the window that CreateMainWindow
 * opened. InitJoystick must succeed before ReadJoystickState reports any input, and the random
 * functions share one generator state.
 */
#include "frontend/display/dx_display.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/input/virtual_keys.h"
#include "platform/system/system.h"
#include "platform/video/joystick.h"

using nivora::video::Mirror;
using nivora::video::Rect;
using nivora::video::Surface;


namespace {

// The rectangle (0, 0, WIDTH, HEIGHT) cut to the surface.
Rect SourceWithin(const Surface& s, int width, int height) { return Intersect(Rect{0, 0, width, height}, s.Bounds()); }

// The C runtime's generator: a 32-bit linear congruence whose bits 16 to 30 are the result.
int NextRandom(std::uint32_t& state) {
    // The product wraps at 32 bits by design. From state 1 the new state is 2745024, whose upper
    // half gives 41.
    state = state * 214013U + 2531011U;
    return static_cast<int>((state >> 16) & 0x7FFFU);
}

int ValueInRange(std::uint32_t& state, int low, int high) {
    // Equal bounds return here because a span of 0 would divide by zero below; the generator is
    // not advanced.
    if (high == low) return low;
    const std::int64_t span = static_cast<std::int64_t>(high) - low;
    // The remainder keeps the sign of the dividend: a HIGH below LOW gives values from LOW upward.
    return static_cast<int>(low + NextRandom(state) % span);
}

// Level 0 to 3 of a deflection of V from CENTRE towards MIN (first) or MAX (second).
std::int32_t AxisLevel(std::int64_t v, std::int64_t centre, std::int64_t min, std::int64_t max) {
    // For a range of 0 to 65535 with centre 32767, the lower side reaches level 1 below 28672,
    // level 2 below 21845 and level 3 below 10923, so a position of 20000 is level 2.
    std::int32_t level = 0;
    const std::int64_t d = centre - min;
    if (v < centre - 2 * d / 3) {
        level = 3;
    } else if (v < centre - d / 3) {
        level = 2;
    } else if (v < centre - d / 8) {
        level = 1;
    }
    // As long as the centre lies between min and max, a position is off to one side at most, so
    // these tests do not overwrite a level found above.
    const std::int64_t e = max - centre;
    if (v > centre + 2 * e / 3) {
        level = 3;
    } else if (v > centre + e / 3) {
        level = 2;
    } else if (v > centre + e / 8) {
        level = 1;
    }
    return level;
}

// In raw axis units. Around a centre of 32767, left needs a position below 31267 and right one
// above 34267; a direction can therefore be set while its level is still 0.
constexpr std::int64_t kDeadZone = 1500;

}  // namespace

std::unique_ptr<Surface> SurfaceMaker::CreateSurface(int width, int height) {
    // A requested failure is used up before the size is looked at, so a call with a bad size
    // counts as well.
    if (m_nFailuresLeft > 0) {
        --m_nFailuresLeft;
        return nullptr;
    }
    if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) return nullptr;
    // Running out of memory becomes a null result, so callers have one failure path for refusal
    // and exhaustion.
    try {
        return std::make_unique<Surface>(width, height);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

bool SurfaceMaker::RemakeSurface(std::unique_ptr<Surface>& slot, int width, int height) {
    // An empty slot leaves the failure count to CreateSurface; counting here too would use up two
    // failures for one request.
    if (!slot) {
        slot = CreateSurface(width, height);
        return slot != nullptr;
    }
    if (m_nFailuresLeft > 0) {
        --m_nFailuresLeft;
        return false;
    }
    if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) return false;
    try {
        // Resizing in place keeps the object's address, which the display's raw pointers rely on.
        slot->Resize(width, height);
    } catch (const std::bad_alloc&) {
        // The object itself survives as an empty surface, so pointers to it do not dangle.
        slot->Resize(0, 0);
        return false;
    }
    slot->SetClipRect(std::nullopt);
    slot->Restore();
    return true;
}

void GradeJoystickPosition(JoystickState& state, std::uint32_t x, std::uint32_t y, std::uint32_t buttons,
                           std::uint16_t x_min, std::uint16_t x_max, std::uint16_t y_min, std::uint16_t y_max) {
    const std::int64_t xc = x_min + (x_max - x_min) / 2;
    const std::int64_t yc = y_min + (y_max - y_min) / 2;
    state.button1 = (buttons & 1U) != 0 ? 1 : 0;
    state.button2 = (buttons & 2U) != 0 ? 1 : 0;
    state.button3 = (buttons & 4U) != 0 ? 1 : 0;
    state.button4 = (buttons & 8U) != 0 ? 1 : 0;
    // Signed 64-bit copies let the bounds below go negative instead of wrapping: a centre of 1000
    // gives a left bound of -500, which no position falls under.
    const std::int64_t sx = x;
    const std::int64_t sy = y;
    state.left = sx < xc - kDeadZone ? 1 : 0;
    state.right = sx > xc + kDeadZone ? 1 : 0;
    state.up = sy < yc - kDeadZone ? 1 : 0;
    state.down = sy > yc + kDeadZone ? 1 : 0;
    state.xLevel = AxisLevel(sx, xc, x_min, x_max);
    state.yLevel = AxisLevel(sy, yc, y_min, y_max);
    state.x = static_cast<std::int32_t>(x);
    state.y = static_cast<std::int32_t>(y);
    state.xCentre = static_cast<std::int32_t>(xc);
    state.yCentre = static_cast<std::int32_t>(yc);
    state.xMax = x_max;
    state.yMax = y_max;
    state.xMin = x_min;
    state.yMin = y_min;
}

std::string_view DxResultText(DxResult result) {
    switch (result) {
        case DxResult::Ok: return "The method succeeded.";
        case DxResult::InvalidRect: return "The rectangle provided was invalid.";
        case DxResult::NoSurface: return "The surface does not exist.";
        case DxResult::SurfaceLost: return "The surface has been lost and must be restored.";
        case DxResult::OutOfMemory: return "There is not enough memory to perform the operation.";
        case DxResult::NotOpen: return "The display window is not open.";
    }
    // Reached by a value that is none of the enumerators.
    return "";
}

CDxDisplay::CDxDisplay() {
    // Gives RandomInRange a varying start even if GetRandomNumber is never called.
    m_nRandomState = nivora::sys::TickCount();
    DebugLog("InitMap");
    DebugLog("InitItems");
}

CDxDisplay::~CDxDisplay() { ReleaseAll(); }

// m_bWindowed and the window size must be set before this call, as they are read here once. m_hWnd
// points at the member m_Window, and null means that no window is open.
bool CDxDisplay::CreateMainWindow(int /*menu_id*/, void* instance) {
    m_hInstance = instance;
    nivora::video::DisplayOptions options;
    options.full_screen = m_bWindowed == 0;
    options.width = m_nWindowWidth;
    options.height = m_nWindowHeight;
    options.title = "Nivora Front-End";
    options.visible = options.full_screen;  // a window appears with ShowMainWindow
    std::string error;
    if (!m_Window.Open(options, &error)) {
        DebugLog("CreateMainWindow: " + error);
        m_hWnd = nullptr;
        return false;
    }
    m_hWnd = &m_Window;
    return true;
}

// Primary and back surfaces of the current sizes. The surface objects outlive a release (emptied
// to 0 x 0), so sprites that still point at the back surface draw into nothing rather than into
// freed memory, and draw into the new picture once it is made again.
bool CDxDisplay::MakeSurfaces(bool trace) {
    // Compared with the owned object, not m_pBack, because ReleaseSurfaces clears m_pBack while
    // the object stays. The null test keeps an unset target from matching a back surface not yet
    // made.
    const bool target_was_back = m_pRenderTarget != nullptr && m_pRenderTarget == m_BackSurface.get();
    if (!m_pDD7->RemakeSurface(m_PrimarySurface, m_nDisplayWidth, m_nDisplayHeight)) {
        m_pPrimary = nullptr;
        if (trace) DebugLog("dd ********** Error creating primary");
        return false;
    }
    m_pPrimary = m_PrimarySurface.get();
    // Page flipping presents at the display size, so its back surface ignores the render size.
    const bool made = m_bPageFlip != 0 ? m_pDD7->RemakeSurface(m_BackSurface, m_nDisplayWidth, m_nDisplayHeight)
                                       : m_pDD7->RemakeSurface(m_BackSurface, m_nRenderWidth, m_nRenderHeight);
    if (!made) {
        m_pBack = nullptr;
        if (trace && m_bPageFlip == 0) DebugLog("dd ********** Error creating back");
        return false;
    }
    m_pBack = m_BackSurface.get();
    if (target_was_back) m_pRenderTarget = m_pBack;
    return true;
}

int CDxDisplay::Init(int width, int height, int bits_per_pixel, std::uint32_t /*coop_flags*/) {
    try {
        m_nDisplayWidth = width;
        m_nDisplayHeight = height;
        // A negative render size means not chosen yet and follows the display; a size set before
        // Init is kept.
        if (m_nRenderWidth < 0) m_nRenderWidth = width;
        if (m_nRenderHeight < 0) m_nRenderHeight = height;
        m_nBitsPerPixel = bits_per_pixel;
        // Both pointers name the same maker. RecreateSurfaces takes a null m_pDD7 as a sign that
        // there is nothing to recreate.
        m_pDD = &m_SurfaceMaker;
        m_pDD7 = &m_SurfaceMaker;
        if (m_bWindowed == 0) {
            m_pDD7->SetDisplayMode(width, height);
        } else {
            const auto desktop = nivora::video::Display::DesktopSize();
            m_pDD7->SetDisplayMode(desktop ? desktop->width : width, desktop ? desktop->height : height);
        }
        if (m_hWnd != nullptr) m_hWnd->SetPictureSize(width, height);

        if (!MakeSurfaces(true)) return 0;
        // The same choice of size as in MakeSurfaces, so the clip covers the whole back surface.
        const Rect clip = m_bPageFlip != 0 ? Rect{0, 0, m_nDisplayWidth, m_nDisplayHeight}
                                           : Rect{0, 0, m_nRenderWidth, m_nRenderHeight};
        AttachClipper(m_pBack, 1, &clip);
        // Set last, so that on a first Init the flag stays clear until the surfaces and the clip
        // are ready.
        m_bInitialized = 1;
        return 1;
    } catch (const std::exception&) {
        // Shown for exceptions only; a surface that could not be made returns 0 above with just a
        // trace line.
        nivora::sys::ShowMessage(
            "Init Error : If you are under Windows 98 , try to change the Color Depth to 16bit/pixels (64k (65535) "
            "colors)\r\n Go Control Panel -> Display -> Parameters",
            "Error");
        return 0;
    }
}

// Meant to follow ReleaseSurfaces, which leaves the maker in place. After ReleaseAll it makes no
// surfaces, and Init is needed instead.
void CDxDisplay::RecreateSurfaces() {
    if (m_nRenderWidth < 0) m_nRenderWidth = m_nDisplayWidth;
    if (m_nRenderHeight < 0) m_nRenderHeight = m_nDisplayHeight;
    if (m_pDD7 == nullptr) return;
    if (m_bWindowed == 0) m_pDD7->SetDisplayMode(m_nDisplayWidth, m_nDisplayHeight);
    if (!MakeSurfaces(false)) return;
    const Rect clip = m_bPageFlip != 0 ? Rect{0, 0, m_nDisplayWidth, m_nDisplayHeight}
                                       : Rect{0, 0, m_nRenderWidth, m_nRenderHeight};
    AttachClipper(m_pBack, 1, &clip);
}

// The public pointers go null, so Clear reports NoSurface until the surfaces are made again.
void CDxDisplay::ReleaseSurfaces() {
    if (m_PrimarySurface) m_PrimarySurface->Resize(0, 0);
    if (m_BackSurface) m_BackSurface->Resize(0, 0);
    m_pPrimary = nullptr;
    m_pBack = nullptr;
}

// Does not close the window, so Init can be called again on the same one.
void CDxDisplay::ReleaseAll() {
    ReleaseSurfaces();
    m_rcClipper.reset();
    m_pDD7 = nullptr;
    m_pDD = nullptr;
    m_bInitialized = 0;
}

// The target is borrowed, so its owner must replace it here before destroying it. Null makes the
// presents fall back to the back surface. The size also becomes the render size that MakeSurfaces
// uses without page flipping.
void CDxDisplay::SetRenderTarget(Surface* target, int width, int height) {
    m_pRenderTarget = target;
    m_nRenderWidth = width;
    m_nRenderHeight = height;
}

void CDxDisplay::SetRenderSize(int width, int height) {
    m_nRenderWidth = width;
    m_nRenderHeight = height;
}

// Fills the back surface even while another render target is set, and uses the low 16 bits of the
// value.
DxResult CDxDisplay::Clear(std::uint32_t value) {
    if (m_pBack == nullptr) return DxResult::NoSurface;
    if (m_pBack->IsLost()) m_pBack->Restore();
    nivora::video::Fill(*m_pBack, static_cast<std::uint16_t>(value));
    return DxResult::Ok;
}

PresentPlan CDxDisplay::PlanPresent() const {
    const Surface* target = m_pRenderTarget != nullptr ? m_pRenderTarget : m_pBack;
    PresentPlan plan;
    // Page flipping is tested first and so overrides the render target, the windowed flag and both
    // mirror flags.
    if (m_bPageFlip != 0) {
        plan.surface = m_pBack;
        if (m_pBack != nullptr) plan.source = SourceWithin(*m_pBack, m_nDisplayWidth, m_nDisplayHeight);
        return plan;
    }
    plan.surface = target;
    if (target == nullptr) return plan;
    if (m_bWindowed != 0) {
        plan.source = target->Bounds();
        return plan;
    }
    // With a render size of 640 x 480 on an 800 x 600 display, the source is (0, 0, 640, 480),
    // which the present stretches over the display.
    const bool same_size = m_nRenderWidth == m_nDisplayWidth && m_nRenderHeight == m_nDisplayHeight;
    // The whole surface when the render size is the display size, else the picture drawn into it.
    plan.source = same_size ? SourceWithin(*target, m_nDisplayWidth, m_nDisplayHeight)
                            : SourceWithin(*target, m_nRenderWidth, m_nRenderHeight);
    // m_bMirrorScreen gives a left-right mirror whether or not m_bMirror is set; m_bMirror alone
    // turns the picture by a half.
    if (m_bMirror != 0) {
        plan.mirror = m_bMirrorScreen != 0 ? Mirror::LeftRight : Mirror::Both;
    } else if (m_bMirrorScreen != 0) {
        plan.mirror = Mirror::LeftRight;
    }
    return plan;
}

// The first failing test decides the result. A lost surface is reported and not restored here,
// unlike in Clear, and an emptied render target ends as InvalidRect because its source is empty.
DxResult CDxDisplay::Show(const PresentPlan& plan) {
    if (plan.surface == nullptr) return DxResult::NoSurface;
    if (plan.surface->IsLost()) return DxResult::SurfaceLost;
    if (plan.source.Empty()) return DxResult::InvalidRect;
    if (!m_Window.IsOpen()) return DxResult::NotOpen;
    return m_Window.Present(*plan.surface, plan.source, plan.mirror) ? DxResult::Ok : DxResult::InvalidRect;
}

DxResult CDxDisplay::Present() { return Show(PlanPresent()); }

// Shows the whole target unmirrored, whatever the mode and mirror flags say.
DxResult CDxDisplay::PresentToWindow() {
    PresentPlan plan;
    plan.surface = m_pRenderTarget != nullptr ? m_pRenderTarget : m_pBack;
    if (plan.surface != nullptr) plan.source = plan.surface->Bounds();
    return Show(plan);
}

// Shows the render-size part of the target, cut to the surface, without consulting the mode or
// mirror flags.
DxResult CDxDisplay::PresentStretched() {
    PresentPlan plan;
    plan.surface = m_pRenderTarget != nullptr ? m_pRenderTarget : m_pBack;
    if (plan.surface != nullptr) plan.source = SourceWithin(*plan.surface, m_nRenderWidth, m_nRenderHeight);
    return Show(plan);
}

DxResult CDxDisplay::PresentMirrored(bool mirror_screen) {
    PresentPlan plan;
    plan.surface = m_pRenderTarget != nullptr ? m_pRenderTarget : m_pBack;
    if (plan.surface != nullptr) {
        // With equal sizes the whole target is taken, even where it is larger: a 1024 x 768 target
        // at 800 x 600 is shown in full here, while PlanPresent cuts it to 800 x 600.
        const bool same_size = m_nRenderWidth == m_nDisplayWidth && m_nRenderHeight == m_nDisplayHeight;
        plan.source = same_size ? plan.surface->Bounds() : SourceWithin(*plan.surface, m_nRenderWidth, m_nRenderHeight);
    }
    plan.mirror = mirror_screen ? Mirror::LeftRight : Mirror::Both;
    return Show(plan);
}

bool CDxDisplay::AttachClipper(Surface* surface, int count, const Rect* rects) {
    if (surface == nullptr || count <= 0 || rects == nullptr) return false;
    // Several rectangles become one box, so gaps stay drawable: (0, 0, 10, 10) and (20, 0, 30, 10)
    // clip to (0, 0, 30, 10).
    const Rect bound = nivora::video::BoundingRect(rects, count);
    surface->SetClipRect(bound);
    // A copy for reference; resetting it in ReleaseAll does not change the surface's own clip.
    m_rcClipper = bound;
    DebugLog("Clipper 0.9");
    DebugLog("End Attach Clipper");
    return true;
}

std::optional<Surface> CDxDisplay::LastPresentedFrame() const { return m_Window.LastFrame(); }

bool CDxDisplay::IsKeyDown(int virtual_key) const {
    // The check comes before the narrowing to 16 bits, where 0x10041 would turn into 0x41 and read
    // a different key.
    if (virtual_key <= 0 || virtual_key > 0xFF) return false;
    return nivora::input::IsVirtualKeyDown(static_cast<std::uint16_t>(virtual_key));
}

bool CDxDisplay::InitJoystick() {
    const auto range = nivora::video::OpenJoystick();
    if (!range) {
        m_bJoystickPresent = 0;
        return false;
    }
    m_wJoyXMin = range->x_min;
    m_wJoyXMax = range->x_max;
    m_wJoyYMin = range->y_min;
    m_wJoyYMax = range->y_max;
    // The same halving as in GradeJoystickPosition, which works out its own centre from the range
    // and does not read these fields.
    m_wJoyXCentre = static_cast<std::uint16_t>(m_wJoyXMin + (m_wJoyXMax - m_wJoyXMin) / 2);
    m_wJoyYCentre = static_cast<std::uint16_t>(m_wJoyYMin + (m_wJoyYMax - m_wJoyYMin) / 2);
    m_bJoystickPresent = 1;
    return true;
}

void CDxDisplay::ReadJoystickState(JoystickState& state) {
    // Directions and buttons are cleared first, so without a joystick nothing seems pressed.
    // Positions, levels and ranges keep their earlier values in that case.
    state.up = state.down = state.left = state.right = 0;
    state.button1 = state.button2 = state.button3 = state.button4 = 0;
    if (m_bJoystickPresent == 0) return;
    const auto pos = nivora::video::ReadJoystick();
    if (!pos) {
        // One failed read switches the joystick off until InitJoystick succeeds again.
        m_bJoystickPresent = 0;
        return;
    }
    GradeJoystickPosition(state, pos->x, pos->y, pos->buttons, m_wJoyXMin, m_wJoyXMax, m_wJoyYMin, m_wJoyYMax);
}

int CDxDisplay::GetRandomNumber(int low, int high) {
    // Calls within the same tick restart from the same seed, so equal bounds give equal values;
    // RandomInRange suits several draws in a row.
    m_nRandomState = nivora::sys::TickCount();
    return ValueInRange(m_nRandomState, low, high);
}

int CDxDisplay::RandomInRange(int low, int high) { return ValueInRange(m_nRandomState, low, high); }

void CDxDisplay::DebugLog(std::string_view text) {
    nivora::sys::Trace(text);
    nivora::sys::Trace("\r\n");
}

void CDxDisplay::DebugLogNumber(std::uint32_t value) { DebugLog(std::to_string(value)); }

void CDxDisplay::DebugLogFloat(float value) {
    // The longest float in this format takes 47 characters (a sign, 39 digits, the point and 6
    // decimals), so 64 bytes hold it with its end mark.
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    DebugLog(text);
}

std::string CDxDisplay::DebugLogLastError() {
    // Saved first, because the calls that follow may change errno. A value of 0 gives an empty
    // text, which is still traced as an empty line.
    const int error = errno;
    std::string text = error != 0 ? std::string(std::strerror(error)) : std::string();
    DebugLog(text);
    return text;
}
