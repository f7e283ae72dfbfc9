// The mouse cursor: the current shape and the wait-cursor balance.
#pragma once

#include "win/types.h"

// Stock cursor ids for LoadCursor(NULL, ...).
inline LPCSTR IDC_ARROW = MAKEINTRESOURCE(32512);
inline LPCSTR IDC_IBEAM = MAKEINTRESOURCE(32513);
inline LPCSTR IDC_WAIT = MAKEINTRESOURCE(32514);
inline LPCSTR IDC_CROSS = MAKEINTRESOURCE(32515);
inline LPCSTR IDC_UPARROW = MAKEINTRESOURCE(32516);
inline LPCSTR IDC_SIZE = MAKEINTRESOURCE(32640);
inline LPCSTR IDC_ICON = MAKEINTRESOURCE(32641);
inline LPCSTR IDC_SIZENWSE = MAKEINTRESOURCE(32642);
inline LPCSTR IDC_SIZENESW = MAKEINTRESOURCE(32643);
inline LPCSTR IDC_SIZEWE = MAKEINTRESOURCE(32644);
inline LPCSTR IDC_SIZENS = MAKEINTRESOURCE(32645);

// Sets the cursor shape and returns the previous one; every change is recorded ("cursor").
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
int ShowCursor(BOOL show);
BOOL GetCursorPos(LPPOINT point);
void SetCursorPos(int x, int y);
