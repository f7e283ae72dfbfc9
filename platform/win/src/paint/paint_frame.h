// The non-client part of a window (internal): frame, caption, menu bar and the window's own
// scroll bars, drawn through its window context.
#pragma once

#include "win/types.h"

namespace layer::paint {

void PaintFrame(HWND hwnd);
// While the activation changes: drawn as active or inactive whatever the active window is yet.
void PaintFrame(HWND hwnd, bool active);

// The frame-needs-painting mark (update_region.cpp): set when a whole window is invalidated,
// taken when the window is painted next, which sends WM_NCPAINT before WM_PAINT.
void MarkFrameForPainting(HWND hwnd);
void SendFramePaintIfMarked(HWND hwnd);

}  // namespace layer::paint
