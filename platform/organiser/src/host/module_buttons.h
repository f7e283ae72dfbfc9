// The row of module icons along the top of the frame: one small window per module showing the
// module's icon. A click opens the module's window (WM_COMMAND 613 + k to the frame); the module
// is told the button's handle (MN_SETMODULEBUTTON) so it can repaint or flash it.
#pragma once

#include "win/types.h"

namespace corvan {

constexpr int kModuleButtonSize = 36;  // a 32-pixel icon with a border
constexpr int kModuleRowHeight = kModuleButtonSize + 4;

// The button of module number k, at the given place in the row (0 first).
HWND CreateModuleButton(HWND frame, int k, int place, HICON icon);
// Shows a new icon in the button.
void SetModuleButtonIcon(HWND button, HICON icon);

}  // namespace corvan
