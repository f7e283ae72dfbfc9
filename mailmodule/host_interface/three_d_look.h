// The three-dimensional look of the module's dialogs, by the CTL3DV2 library bound by ordinal
// when it is installed; without it every call does nothing and the dialogs keep the plain look.
#pragma once

#include "win/types.h"

#pragma GCC visibility push(hidden)

namespace crvmail::three_d {

void Register(HINSTANCE instance);
void Unregister(HINSTANCE instance);
// Gives every control of the dialog the look.
void SubclassDialog(HWND dialog);
// The library's brush for a WM_CTLCOLOR message; null without the library.
HBRUSH ControlColour(UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace crvmail::three_d

#pragma GCC visibility pop
