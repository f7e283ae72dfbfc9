// Bitmaps made from pictures (internal).
#pragma once

#include "gdi/gdi_dib.h"
#include "screen/surface.h"

namespace layer::gdi {

// A surface of the format holding the DIB's colours (the nearest static colours in palette mode).
Surface SurfaceOfDib(const Dib& dib, PixelFormat format);

}  // namespace layer::gdi
