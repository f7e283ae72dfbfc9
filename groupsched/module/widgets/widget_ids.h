// Resource ids and private messages of the module's splitter bars and progress dialog.
#pragma once

#include "win/messages.h"
#include "win/types.h"

// The progress dialog's template and controls.
constexpr WORD IDD_PROGRESS = 118;
constexpr WORD IDC_PROGRESS_TEXT = 1092;
constexpr WORD IDC_PROGRESS_BAR = 1106;

// The cursors shown over a vertical bar (moves left and right) and a horizontal one.
constexpr WORD IDC_VERTICAL_SPLITTER = 156;
constexpr WORD IDC_HORIZONTAL_SPLITTER = 157;

// The progress dialog's messages: lParam the range (int32), lParam the position (int32), and
// "show the current text".
constexpr UINT PDM_SETRANGE = WM_USER;
constexpr UINT PDM_SETPOSITION = WM_USER + 1;
constexpr UINT PDM_SHOWTEXT = WM_USER + 2;

// The notification a splitter bar sends its parent when a drag ends.
constexpr WORD SBN_MOVED = 1;
