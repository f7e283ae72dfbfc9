// The poll timer's handle, and the box routine that keeps the timer stopped while a box is up.
//
// Every modal dialog and box of the module runs with the timer stopped: call StopNetworkTimer, keep
// its result, show the dialog, and call StartNetworkTimer when the result was 1. Message boxes go
// through TimerMessageBox, which does exactly that.
#pragma once

#include "win/windows.h"

namespace teamcal {

// The procedure the running timer calls each second (the module's TIMERPROC); without one the
// timer ticks and nothing happens. It takes effect at the next start.
void SetNetworkTimerProc(TIMERPROC proc);

// Starts the timer without a window, id 1, every 1000 ms; keeps and returns its id, 0 when no
// timer could be made.
short StartNetworkTimer();
// Kills the timer when its id is not negative (an id of 0 from a failed start counts as running
// and kills nothing) and sets the id to -1; 1 when it was running, else 0.
BOOL StopNetworkTimer();
// The kept id: -1 while stopped.
short NetworkTimerId();
bool IsNetworkTimerRunning();

// Shows a message box with the timer stopped meanwhile and started again afterwards when it was
// running; a null caption is "Group Scheduling". The box's result.
int TimerMessageBox(HWND owner, const char* text, const char* caption, UINT style);

}  // namespace teamcal
