// Colours and device values (internal): the screen's pixel format, the screen palette of palette
// mode, and the conversions between COLORREF and the pixel values of each surface format.
#pragma once

#include <array>
#include <cstdint>

#include "screen/surface.h"
#include "win/gdi_objects.h"

namespace layer::gdi {

PixelFormat ScreenFormat();

// The 256 entries of the screen palette: the 20 static colours at 0-9 and 246-255, realized
// logical palettes in between. Its generation changes whenever it starts again from the static
// colours, which makes every earlier realization stale.
const std::array<PALETTEENTRY, 256>& ScreenPalette();
unsigned ScreenPaletteGeneration();
void RestartScreenPalette();
// Claims a free entry of the screen palette for a colour; -1 when none is left.
int ClaimScreenEntry(PALETTEENTRY colour);
void SetScreenEntry(int index, PALETTEENTRY colour);
// The screen entry nearest a colour; among the static colours only, or among every entry in use.
int NearestScreenEntry(COLORREF colour, bool staticOnly);

// The device value of a colour for a context with the palette. In palette mode PALETTEINDEX names
// an entry of the palette, PALETTERGB (and every colour when matchPalette is set) is matched
// against the palette's realized entries, and any other colour against the static colours.
std::uint32_t PixelOf(COLORREF colour, PixelFormat format, HPALETTE palette, bool matchPalette = false);
// The colour a device value shows: monochrome 0 black and 1 white; palette indexes read the
// screen palette as it is now.
COLORREF ColourOf(std::uint32_t pixel, PixelFormat format);

}  // namespace layer::gdi
