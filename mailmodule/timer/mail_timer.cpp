/*
 * Starts and stops the one-minute timer kept in MailApp().m_timer. A nonzero m_nTimerID means that
 * it is running, and both functions test it first, so a second start or stop does nothing.
 */
#include "mailmodule/timer/mail_timer.h"

#include "mailmodule/host_interface/mail_exports.h"
#include "mailmodule/host_interface/mail_module_app.h"
#include "win/library.h"
#include "win/message_queue.h"

namespace {

constexpr UINT kOneMinute = 60000;

}  // namespace

CMailTimer::~CMailTimer() {
    if (m_nTimerID == 0) return;
    KillTimer(HWND(), m_nTimerID);
    m_nTimerID = 0;
}

UINT StartMailTimer() {
    CMailTimer& timer = MailApp().m_timer;
    if (timer.m_nTimerID != 0) return 0;
    timer.m_lpfnTimerProc = reinterpret_cast<TIMERPROC>(
        MakeProcInstance(reinterpret_cast<FARPROC>(&MAILTIMERPROC), MailApp().m_hInstance));
    // A failed SetTimer gives 0, which reads as stopped.
    timer.m_nTimerID = SetTimer(HWND(), 0, kOneMinute, timer.m_lpfnTimerProc);
    return timer.m_nTimerID;
}

BOOL StopMailTimer() {
    CMailTimer& timer = MailApp().m_timer;
    if (timer.m_nTimerID == 0) return FALSE;
    KillTimer(HWND(), timer.m_nTimerID);
    timer.m_nTimerID = 0;
    // Freed after KillTimer, because the running timer calls through this pointer.
    FreeProcInstance(reinterpret_cast<FARPROC>(timer.m_lpfnTimerProc));
    timer.m_lpfnTimerProc = nullptr;
    return TRUE;
}
