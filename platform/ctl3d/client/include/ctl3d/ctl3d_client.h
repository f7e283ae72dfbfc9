// A program's or module's calls into the 3-D controls library CTL3DV2, loaded by name from the
// library directory at the first call and bound by ordinal. Without the library every call does
// nothing (and answers FALSE or a null brush), so the dialogs keep the plain look. Each program and
// module links its own copy, with its own hold on the library.
#pragma once

#include "win/types.h"

#pragma GCC visibility push(hidden)

namespace ctl3d {

// Registers the instance with the library.
BOOL Register(HINSTANCE instance);
// Has every dialog the instance makes from now on subclassed as it is made.
BOOL AutoSubclass(HINSTANCE instance);
// Unregisters the instance and lets the library go.
BOOL Unregister(HINSTANCE instance);
// Gives every control of the dialog the look.
BOOL SubclassDialog(HWND dialog);
// The library's brush for a WM_CTLCOLOR message; null without the library.
HBRUSH ControlColour(UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace ctl3d

#pragma GCC visibility pop
