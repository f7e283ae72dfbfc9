// Where the rows of an open pop-up menu lie on the screen, for tests that point at its items:
// one menu-bar height a row, 8 pixels a separator, inside a one-pixel border.
#pragma once

#include "win/window.h"

namespace menu_test {

// The middle of the row below `rows` items and `separators` separators of the pop-up whose
// window is at `popup` (screen).
inline POINT PopupRowPoint(const RECT& popup, int rows, int separators) {
    const int row = GetSystemMetrics(SM_CYMENU);
    return POINT{popup.left + 20, popup.top + 1 + rows * row + separators * 8 + row / 2};
}

}  // namespace menu_test
