// The light that sweeps the About box's hidden picture: the picture's palette with the sweep
// colours found in it, and one step of the eleven lights that run along the 200 colours of the
// path, five rows of rising and falling brightness either side of the brightest.
#pragma once

#include <cstdint>

#include "admin/controls/about_picture.h"
#include "win/windows.h"

#pragma pack(push, 1)
// A colour of the path: its red, green and blue, whether the picture's palette has it, and where.
struct SweepRow {
    BYTE red;
    BYTE green;
    BYTE blue;
    BYTE found[2];
    BYTE index;
};
#pragma pack(pop)
static_assert(sizeof(SweepRow) == 6);

struct SweepLight {
    SHORT wrapTo;
    SHORT last;
    SHORT hiddenFrom;
    SHORT hiddenTo;
    SHORT spare;
    SHORT position;
};

constexpr int kSweepLights = 11;

// The module-wide table of the path's colours, row 0 first.
SweepRow* SweepColours();
// Fills the table from the picture's path colours, none found yet.
void InitSweepColours();
// The lights at their start: light k at -k, waiting to enter the path.
void InitSweepLights(SweepLight (&lights)[kSweepLights]);

// The colours of a DIB header (core or info): at most 256, and 0 for a picture without a
// colour table (more than 8 bits a pixel).
UINT DIBNumColors(const void* header);
// The DIB's palette (every entry PC_RESERVED), the sweep rows of its colours marked found; null
// for a DIB without colours.
HPALETTE CreateDIBPalette(const void* header);

// One step: every animated entry black, then (from the second step on) each light moved one row
// and its row's palette entry lit in its brightness. skipStep is cleared by the first step.
void AnimateSweep(PALETTEENTRY (&entries)[kAnimatedEntries], SweepLight (&lights)[kSweepLights], SHORT& skipStep);
