// Drawing a menu bar (internal).
#pragma once

#include <vector>

#include "win/types.h"

namespace layer::paint {

// The items of the menu in a row across `bar` (window coordinates of dc), greyed items grey, the
// MF_HELP item and those after it at the right, highlighted items inverted; a line under the bar.
void PaintMenuBar(HDC dc, HMENU menu, const RECT& bar);
// Where each item of the menu lies in `bar`, in the order of the items.
std::vector<RECT> MenuBarItemRects(HDC dc, HMENU menu, const RECT& bar);

}  // namespace layer::paint
