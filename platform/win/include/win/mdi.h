// Multiple-document windows: the MDI client ("MDICLIENT") and the default procedures of frames and
// children.
#pragma once

#include "win/types.h"

struct CLIENTCREATESTRUCT {
    HMENU hWindowMenu;
    UINT idFirstChild = 0;
};

struct MDICREATESTRUCT {
    LPCSTR szClass = nullptr;
    LPCSTR szTitle = nullptr;
    HINSTANCE hOwner;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    DWORD style = 0;
    LPARAM lParam = 0;
};

inline LPCSTR WC_MDICLIENT = "MDICLIENT";

// WM_MDICREATE: lParam = MDICREATESTRUCT*, returns the child. WM_MDIDESTROY / WM_MDIACTIVATE /
// WM_MDIRESTORE / WM_MDIMAXIMIZE: wParam = the child. WM_MDIGETACTIVE returns MAKELONG(active child,
// maximized flag). A child being activated or deactivated gets WM_MDIACTIVATE with wParam TRUE when
// it is the one activated and lParam = MAKELONG(activated, deactivated), as 16-bit windows do.
LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
