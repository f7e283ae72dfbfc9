// A module's small pictures (icons, button images) drawn in code: a 24-bit device-independent
// bitmap of the given size, as the resource tables hold pictures, with each pixel's colour asked of
// the drawing function (x from the left, y from the top).
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "win/windows.h"

std::vector<BYTE> DrawDib24(int width, int height, const std::function<COLORREF(int x, int y)>& colourAt);

// One colour of a character picture.
struct PictureColour {
    char code;
    COLORREF colour;
};
// The character's colour from the table, `otherwise` when it has none.
COLORREF PictureColourOf(std::span<const PictureColour> colours, char code, COLORREF otherwise);
// A picture written as rows of characters, one a pixel (every row at least width long): each
// character in its colour from the table, any other in `otherwise`.
std::vector<BYTE> DrawCharacterPicture(std::span<const char* const> rows, int width,
                                       std::span<const PictureColour> colours, COLORREF otherwise);
