// Notifications that a control sends to its parent.
#pragma once

#include "win/types.h"

namespace layer::controls {
// Sends WM_COMMAND(id, MAKELPARAM(control, code)) to the control's parent, with the control's id
// in wParam and the 16-bit packing of lParam the receivers unpack. Does nothing without a parent.
void NotifyParent(HWND control, WORD code);
}  // namespace layer::controls
