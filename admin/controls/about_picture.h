// The About box's hidden picture (bitmap 125): a 202 x 152 picture of 256 colours drawn in code,
// a ribbon that waves across a dark blue ground. The ribbon's 200 columns, left to right, each
// have a colour of their own (palette entries 0 to 199), so that animating those entries moves a
// light along it; the ground uses entries 217 to 235, which are never animated (the last twenty of
// a palette screen are the system's).
#pragma once

#include <vector>

#include "win/windows.h"

constexpr int kAboutPictureWidth = 202;
constexpr int kAboutPictureHeight = 152;
// The number of colours along the light's path, and of the palette entries that are animated.
constexpr int kSweepRows = 200;
constexpr int kAnimatedEntries = 217;

// The picture as the resource table holds it: the info header, 256 colours and the rows.
std::vector<BYTE> DrawAboutPicture();
// The colour of the path at row 0 to 199 (the ribbon's column row + 1).
COLORREF SweepColour(int row);
// The row of the picture at the middle of the ribbon in that column.
int PathCentre(int row);
