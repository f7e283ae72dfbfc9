// The host's notifications.
#include "mailmodule/host_interface/mail_exports.h"
#include "mailmodule/host_interface/mail_module_app.h"

DWORD NOTIFYPROC(HOSTMODULEPARAMS*, UINT code, WPARAM wParam, LPARAM) {
    switch (code) {
        case MN_QUERY17:
            return 1;
        case MN_SETMODULEBUTTON:
            // Only the low 16 bits of wParam are taken as the handle. OPENMODULE redraws this
            // button if it is known by then.
            MailApp().m_timer.m_hHostButton = HWND::FromValue(static_cast<WORD>(wParam));
            return 0;
        default:
            return 0;
    }
}
