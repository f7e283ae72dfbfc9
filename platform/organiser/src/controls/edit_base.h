// The layer's edit control, on which the host's controls build (internal).
#pragma once

#include "win/windows.h"

namespace host_controls {

// Passes a message on to the layer's edit procedure.
LRESULT CallEdit(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// WM_CREATE: adds the edit styles the control always has, then lets the edit set itself up.
LRESULT CreateAsEdit(HWND hwnd, DWORD editStyles, LPARAM createStruct);

}  // namespace host_controls
