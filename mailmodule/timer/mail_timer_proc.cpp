// The mail timer's tick: a check every CheckRate + 1 minutes (every minute for 0 or less).
#include "mailmodule/host_interface/mail_exports.h"
#include "mailmodule/host_interface/mail_module_app.h"
#include "mailmodule/state/mail_state.h"
#include "mailmodule/timer/mail_timer.h"
#include "mailmodule/timer/new_mail_alert.h"

void MAILTIMERPROC(HWND, UINT, UINT, DWORD) {
    using namespace crvmail;
    WithMailTimerStopped([] {
        if (g_nTimerTicks < MailApp().m_options.m_nCheckRate) {
            ++g_nTimerTicks;
            return 0;
        }
        CheckForNewMail();
        g_nTimerTicks = 0;
        return 0;
    });
}
