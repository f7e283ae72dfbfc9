// The boxes of the connection and the log-in: a beep of the box's kind, then the box, with the
// poll timer stopped meanwhile.
#pragma once

#include "win/windows.h"

namespace teamcal {

// style holds the icon (which also picks the beep) and any other box flags; a null caption is
// "Group Scheduling". The box's result.
int ConnectionBox(HWND owner, const char* text, UINT style, const char* caption = nullptr);

}  // namespace teamcal
