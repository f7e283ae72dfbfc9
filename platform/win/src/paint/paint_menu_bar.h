// Drawing a menu bar (internal).
#pragma once

#include "win/types.h"

namespace layer::paint {

// The items of the menu in a row across `bar` (window coordinates of dc), greyed items grey, the
// MF_HELP item and those after it at the right, highlighted items inverted; a line under the bar.
void PaintMenuBar(HDC dc, HMENU menu, const RECT& bar);

}  // namespace layer::paint
