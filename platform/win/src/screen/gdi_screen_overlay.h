// What the screen context drew (internal): it lies over every window. Drawing that only inverts
// (R2_NOT, XOR, DSTINVERT) is kept as an XOR mask, so that drawing it again gives the screen back
// whatever the windows under it show; any other drawing covers the screen with its pixels.
#pragma once

#include "screen/surface.h"

namespace layer::gdi {

void ClearScreenOverlay();
// Applies the overlay to a composed picture of the screen.
void ApplyScreenOverlay(Surface& screen);
// Takes in one drawing: the screen before and after it.
void TakeIntoScreenOverlay(const Surface& before, const Surface& after, bool invertsOnly);

}  // namespace layer::gdi
