// The pictures of the splitter cursors: 32 x 32 double arrows across a pair of bars, black with
// a white rim over a transparent ground, as a cursor's bitmap holds them (the image, then the
// mask).
#pragma once

#include <vector>

#include "win/types.h"

// Arrows pointing left and right (for a bar that moves sideways).
std::vector<BYTE> LeftRightCursorPicture();
// Arrows pointing up and down.
std::vector<BYTE> UpDownCursorPicture();
