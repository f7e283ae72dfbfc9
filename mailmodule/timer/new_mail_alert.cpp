/*
 * Carries out a due check for new mail and tells the user about it. With the mail window open,
 * CheckForNewMail merges into its list; otherwise a risen unread count sets g_bAlertPending and
 * calls NotifyNewMail, which clears the flag and gives the signals that the options ask for.
 */
#include "mailmodule/timer/new_mail_alert.h"

#include "host/module_contract.h"
#include "mailmodule/crvmail_ids.h"
#include "mailmodule/email_link/email_calls.h"
#include "mailmodule/host_interface/host_frame_wnd.h"
#include "mailmodule/host_interface/mail_module_app.h"
#include "mailmodule/state/mail_state.h"
#include "mailmodule/timer/mail_timer.h"
#include "mailmodule/timer/new_mail_dlg.h"
#include "mailmodule/window/mail_window_link.h"
#include "win/windows.h"

namespace crvmail {
namespace {

// "&MAIL": the host frame restored, then the mail window shown, or the host asked to open it.
void OpenMailWindow() {
    if (IsIconic(g_hHostFrame)) ShowWindow(g_hHostFrame, SW_SHOWNORMAL);
    if (HWND window = MailWindowHandle()) {
        if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
        SetFocus(window);
        return;
    }
    const SHORT module = MailApp().m_options.m_nModuleIndex;
    // An index of 3 sends kOpenModuleCommandBase + 3; -1 means the module has no entry and nothing
    // is sent.
    if (module >= 0) SendMessage(g_hHostFrame, WM_COMMAND, kOpenModuleCommandBase + module, 0);
}

}  // namespace

void NotifyNewMail() {
    if (g_bAlertPending != 1) return;
    // Cleared before the dialog runs its message loop, so that a nested call returns at once.
    g_bAlertPending = 0;
    CMailTimer& timer = MailApp().m_timer;
    const CMailOptions& options = MailApp().m_options;
    timer.m_bNewMail = 1;
    // Taken before the dialog moves the focus, so that it can be given back when the user does not
    // open the mail window.
    const HWND focus = GetFocus();
    if (timer.m_hHostButton) InvalidateRect(timer.m_hHostButton, nullptr, FALSE);
    if (HWND window = MailWindowHandle(); window && IsIconic(window)) {
        InvalidateRect(window, nullptr, TRUE);
        // Repaints the icon at once instead of leaving it until after the dialog.
        UpdateWindow(window);
    }
    if (options.m_bFlashIcon) {
        if (timer.m_hHostButton) FlashWindow(timer.m_hHostButton, TRUE);
        if (HCURSOR cursor = LoadCursor(MailApp().m_hInstance, MAKEINTRESOURCE(IDC_NEW_MAIL_CURSOR))) SetCursor(cursor);
    }
    if (options.m_bSoundAlarm) MessageBeep(MB_ICONASTERISK);
    if (!options.m_bSysWarningBox) return;
    // When a tick led here, the timer is stopped already: StopMailTimer returns FALSE and the
    // restart is left to the outer call.
    WithMailTimerStopped([&] {
        CNewMailDlg dialog(g_pHostFrame);
        if (dialog.DoModal() == IDC_NEW_MAIL_OPEN) {
            OpenMailWindow();
        } else if (focus) {
            SetFocus(focus);
        }
        return 0;
    });
}

void CheckForNewMail() {
    if (MailWindowHandle()) {
        MergeNewMessages();
        return;
    }
    const SHORT unread = email::GetNumUnread(0);
    if (g_nLastUnread < unread) {
        g_bAlertPending = 1;
        NotifyNewMail();
    }
    // Stored when the count falls too: after 5 and then 3 unread, a rise to 4 raises an alert, as
    // 3 < 4.
    g_nLastUnread = unread;
}

}  // namespace crvmail
