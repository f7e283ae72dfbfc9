// The library's global functions: this module's application, instance and resources, message
// boxes, string formatting, window classes and the temporary objects of FromHandle.
#pragma once

#include "afx/cstring.h"
#include "win/dialogs.h"
#include "win/types.h"

#pragma GCC visibility push(hidden)

class CWinApp;
class CWnd;

// This module's application object (null before one is constructed).
CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// The instance of the module this copy of the library is linked into.
HINSTANCE AfxGetInstanceHandle();
// Where this module's resources are looked up: its own instance unless set otherwise.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);

// A box owned by the main window, with the application's title as its caption.
int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));

// The string nIDS with %1 (and %2) replaced.
void AfxFormatString1(CString& rString, UINT nIDS, LPCSTR lpsz1);
void AfxFormatString2(CString& rString, UINT nIDS, LPCSTR lpsz1, LPCSTR lpsz2);

// Registers (once) a window class of this module whose windows go through the library's window
// procedure, and returns its name. The name stays valid for the life of the module.
LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = HCURSOR(), HBRUSH hbrBackground = HBRUSH(),
                           HICON hIcon = HICON());

// Deletes the temporary objects FromHandle made (the application does it when idle).
void AfxDeleteTempMaps();

#pragma GCC visibility pop
