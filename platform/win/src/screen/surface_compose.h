// Composing surfaces into pictures (internal).
#pragma once

#include "screen/surface.h"
#include "win/types.h"

namespace layer::gdi {

// A window with its visible children over it, in the screen's format.
Surface ComposeWindow(HWND hwnd);
// The desktop, the visible top-level windows by z-order and the screen overlay.
Surface ComposeScreen();

}  // namespace layer::gdi
