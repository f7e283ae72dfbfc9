// Drawing decoded pictures onto a canvas (internal).
#pragma once

#include "gdi/gdi_dib.h"
#include "gdi/gdi_drawing.h"

namespace layer::gdi {

// Copies the part (sx, sy, width, height) of the picture to surface (x, y); the picture's colours
// are matched against the context's palette. Transparent pixels of an icon keep the destination.
void PutPicture(Canvas& canvas, const Dib& dib, int x, int y, int sx, int sy, int width, int height);

}  // namespace layer::gdi
