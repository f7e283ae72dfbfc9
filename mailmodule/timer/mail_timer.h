// The new-mail timer: a window-less one-minute system timer whose procedure, MAILTIMERPROC, looks
// for new mail every CheckRate + 1 ticks. It is stopped around every dialog and every call into
// EMAIL the module makes, so that no check runs inside one:
//   const BOOL running = StopMailTimer(); ...; if (running) StartMailTimer();
#pragma once

#include "win/types.h"

#pragma GCC visibility push(hidden)

struct CMailTimer {
    CMailTimer() = default;
    ~CMailTimer();
    CMailTimer(const CMailTimer&) = delete;
    CMailTimer& operator=(const CMailTimer&) = delete;

    SHORT m_bNewMail = 0;         // new mail the user has not seen in the mail window
    HWND m_hHostButton;           // the host window showing the module's icon
    UINT m_nTimerID = 0;          // 0 while stopped
    TIMERPROC m_lpfnTimerProc = nullptr;
};

// Starts the timer unless it runs; the new timer's id (0 when none was left, or it ran already).
UINT StartMailTimer();
// Stops the timer; FALSE when it was not running.
BOOL StopMailTimer();

// Runs the body with the mail timer stopped, restarting it after when it was running.
template <class Body>
auto WithMailTimerStopped(Body body) {
    struct Restart {
        BOOL running = StopMailTimer();
        ~Restart() {
            if (running) StartMailTimer();
        }
    } restart;
    return body();
}

#pragma GCC visibility pop
