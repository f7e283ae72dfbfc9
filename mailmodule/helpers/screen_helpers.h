// Small window and file helpers the mail module's parts share.
#pragma once

#include "afx/gdi.h"
#include "win/windows.h"

#pragma GCC visibility push(hidden)

namespace crvmail {

// 1 when the file exists, else 0.
SHORT FileExists(LPCSTR path);
// Moves the window, its size unchanged, to the middle of the screen.
void CenterWindowOnScreen(HWND window);
// Dialog units across and down in pixels, by the system's dialog base units.
UINT DialogUnitsToPixelsX(UINT units);
UINT DialogUnitsToPixelsY(UINT units);
// A new font of the face at the size in points, for the screen; the caller owns it.
CFont* CreateScreenFont(LPCSTR face, SHORT points, BOOL bold, BOOL italic, BOOL underline);

}  // namespace crvmail

#pragma GCC visibility pop
