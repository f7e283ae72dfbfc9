// Draws a bitmap with one colour left out, so that the background shows through it.
#pragma once

#include "win/windows.h"

#pragma GCC visibility push(hidden)

namespace crvmail {

// On the device context, or the screen's when it is none.
void DrawTransparentBitmap(HDC dc, HBITMAP bitmap, int x, int y, COLORREF transparent);

}  // namespace crvmail

#pragma GCC visibility pop
