// The surface of each window (internal): the whole window rectangle, frame included, in the
// screen's format. Children have surfaces of their own, composed over their parent's when a
// picture is taken, so a parent's drawing never shows through its children.
#pragma once

#include "screen/surface.h"
#include "win/types.h"

namespace layer::gdi {

// The window's surface at the window's current size and the screen's format (new pixels are
// white), or null when there is no such window.
Surface* WindowSurface(HWND hwnd);

}  // namespace layer::gdi
