// The module's small pictures (icons, button images) drawn in code: a 24-bit device-independent
// bitmap of the given size, as the resource tables hold pictures, with each pixel's colour asked of
// the drawing function (x from the left, y from the top).
#pragma once

#include <functional>
#include <vector>

#include "win/windows.h"

std::vector<BYTE> DrawDib24(int width, int height, const std::function<COLORREF(int x, int y)>& colourAt);
