// platform/video cursor: the mouse cursor over the program's window.
//
// Stands in for ShowCursor and SetCursor. The wanted state is kept by this module and applied to
// SDL whenever SDL's video runs, so a cursor hidden before the window exists stays hidden once the
// window is there (Display::Open applies it). UI thread only.
#pragma once

namespace nivora::video {

// Shows or hides the cursor.
void SetCursorVisible(bool visible);
// The state last asked for (shown at start).
bool CursorVisible();
// The cursor takes the system's cross shape (kept for windows made later).
void UseCrossCursor();
bool CrossCursorInUse();
// Applies the kept state to SDL (called once SDL's video runs).
void ApplyCursorState();

}  // namespace nivora::video
