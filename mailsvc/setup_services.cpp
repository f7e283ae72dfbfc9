// SETUPSERVICES: the Mail Services dialog, run for the caller.
#include "mailsvc/email.h"
#include "mailsvc/email_app.h"
#include "mailsvc/mail_services_dlg.h"

BOOL WINAPI SETUPSERVICES(HWND parent) {
    if (!EnsureLibraryStarted()) return FALSE;
    CMailServicesDlg dialog(parent ? CWnd::FromHandle(parent) : nullptr);
    return dialog.DoModal() == IDOK;
}
