// The window procedures of the host's control classes and the window bytes each keeps (internal).
#pragma once

#include "win/windows.h"

namespace host_controls {

LRESULT CALLBACK DateControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK DurationControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK MultiLineEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

constexpr int kDurationWindowBytes = 8;   // minimum, maximum, value, count mode
constexpr int kMultiLineWindowBytes = 2;  // the block the control owns

}  // namespace host_controls
