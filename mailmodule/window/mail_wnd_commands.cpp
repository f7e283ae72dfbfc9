// The mail window's commands of menu 136, its tool bar's and menu's enabling, and the commands
// that call on EMAIL and the mail programs.
#include <string>

#include "afx/globals.h"
#include "afx/menu.h"
#include "mailmodule/crvmail_ids.h"
#include "mailmodule/email_link/email_calls.h"
#include "mailmodule/host_interface/mail_module_app.h"
#include "mailmodule/settings/mail_options_dlg.h"
#include "mailmodule/settings/mail_program_paths.h"
#include "mailmodule/state/mail_state.h"
#include "mailmodule/timer/mail_timer.h"
#include "mailmodule/window/mail_wnd.h"
#include "win/library.h"
#include "win/windows.h"

namespace {

constexpr int kComposeButton = 0;
constexpr int kSelectionButtons[] = {2, 4, 5, 7};  // Read, Forward, Reply, Delete

bool AnyServiceAvailable() {
    return crvmail::email::IsServiceAvailable(kMapiServiceId) || crvmail::email::IsServiceAvailable(kVimServiceId);
}

UINT Enabled(bool on) { return MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED); }

struct LaunchTexts {
    const char* outOfMemory;
    const char* notFound;
    const char* failed;
};
constexpr LaunchTexts kLaunchTexts[] = {
    {"Warning ! \nUnable to launch Microsoft Mail, System Out of memory.",
     "Warning ! \nUnable to find Microsoft Mail, Check you PATH for msmail.exe.",
     "Warning ! \nUnable to launch Microsoft Mail"},
    {"Warning ! \nUnable to launch Cc:Mail, System Out of memory.",
     "Warning ! \nUnable to find Cc:Mail, Check you PATH for wmail.exe.", "Warning ! \nUnable to launch Cc:Mail"},
};

}  // namespace

DWORD CMailWnd::OnMailCommand(UINT id) {
    switch (id) {
        case ID_MAIL_PRINT: m_wndList.PrintSelectedMessage(); return 1;
        case ID_MAIL_CURRENT_TOPIC: ::WinHelp(m_hWnd, kHelpFile, HELP_CONTEXT, kWindowHelpContext); return 1;
        case ID_MAIL_MS_ADDRESS_BOOK: ShowAddressBook(kMapiServiceId); return 1;
        case ID_MAIL_CC_ADDRESS_BOOK: ShowAddressBook(kVimServiceId); return 1;
        case ID_MAIL_OPEN:
        case ID_MAIL_READ: ReadSelectedMessage(); return 1;
        case ID_MAIL_DELETE:
        case ID_MAIL_DELETE_MESSAGE:
            m_wndList.DeleteSelectedMessage();
            UpdateToolbarState();
            return 1;
        case ID_MAIL_OPTIONS: ShowMailOptions(); return 1;
        case ID_MAIL_COMPOSE: ComposeNewMessage(); return 1;
        case ID_MAIL_REPLY:
            m_wndList.ReplySelectedMessage();
            UpdateToolbarState();
            return 1;
        case ID_MAIL_FORWARD: m_wndList.ForwardSelectedMessage(); return 1;
        case ID_MAIL_LAUNCH_MS: LaunchMailProgram(kMapiServiceId); return 1;
        case ID_MAIL_LAUNCH_CC: LaunchMailProgram(kVimServiceId); return 1;
        case ID_MAIL_CHECK_NEW: CheckNewMail(); return 0;
        case ID_SORT_FROM_DOWN: Sort(0, 0); return 1;
        case ID_SORT_SUBJECT_UP: Sort(1, 1); return 1;
        case ID_SORT_SUBJECT_DOWN: Sort(1, 0); return 1;
        case ID_SORT_DATE_UP: Sort(2, 1); return 1;
        case ID_SORT_DATE_DOWN: Sort(2, 0); return 1;
        case ID_SORT_FROM_UP: Sort(0, 1); return 1;
        default: UpdateToolbarState(); return 0;
    }
}

void CMailWnd::UpdateToolbarState() {
    if (!m_wndToolBar.m_hWnd) return;
    auto setDisabled = [&](int index, bool disabled) {
        UINT nID = 0, nStyle = 0;
        int image = 0;
        m_wndToolBar.GetButtonInfo(index, nID, nStyle, image);
        m_wndToolBar.SetButtonInfo(index, nID, disabled ? TBBS_DISABLED : 0, image);
    };
    setDisabled(kComposeButton, !AnyServiceAvailable());
    const bool noSelection = m_wndList.GetCurSel() < 0;
    for (int index : kSelectionButtons) setDisabled(index, noSelection);
}

void CMailWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) {
    CMDIChildWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    if (bSysMenu || pPopupMenu == nullptr) return;
    const int index = static_cast<int>(nIndex) - (IsZoomed() ? 1 : 0);
    const bool selection = m_wndList.GetCurSel() >= 0;
    if (index == 0) {
        for (UINT id : {ID_MAIL_PRINT, ID_MAIL_OPEN, ID_MAIL_DELETE}) pPopupMenu->EnableMenuItem(id, Enabled(selection));
    } else if (index == 2) {
        for (UINT id : {ID_MAIL_REPLY, ID_MAIL_FORWARD, ID_MAIL_READ, ID_MAIL_DELETE_MESSAGE})
            pPopupMenu->EnableMenuItem(id, Enabled(selection));
        const bool mapi = crvmail::email::IsServiceAvailable(kMapiServiceId) != FALSE;
        const bool vim = crvmail::email::IsServiceAvailable(kVimServiceId) != FALSE;
        if (CMenu* launch = pPopupMenu->GetSubMenu(0)) {
            launch->EnableMenuItem(ID_MAIL_LAUNCH_MS, Enabled(mapi));
            launch->EnableMenuItem(ID_MAIL_LAUNCH_CC, Enabled(vim));
        }
        if (CMenu* books = pPopupMenu->GetSubMenu(1)) {
            books->EnableMenuItem(ID_MAIL_MS_ADDRESS_BOOK, Enabled(mapi));
            books->EnableMenuItem(ID_MAIL_CC_ADDRESS_BOOK, Enabled(vim));
        }
        pPopupMenu->EnableMenuItem(ID_MAIL_COMPOSE, Enabled(mapi || vim));
        pPopupMenu->EnableMenuItem(ID_MAIL_CHECK_NEW, Enabled(mapi || vim));
    }
}

void CMailWnd::ReadSelectedMessage() {
    m_wndList.OpenSelectedMessage();
    const HWND button = MailApp().m_timer.m_hHostButton;
    if (button) ::InvalidateRect(button, nullptr, FALSE);
    m_wndList.m_bReRead = 0;
    m_wndList.RefreshMessageList(0);
    m_wndList.Invalidate(TRUE);
    UpdateToolbarState();
}

void CMailWnd::Sort(SHORT key, SHORT order) {
    m_wndList.m_nSortKey = key;
    m_wndList.m_nSortOrder = order;
    m_wndList.m_bReRead = 1;
    m_wndList.RememberSelection();
    m_wndList.RefreshMessageList(1);
}

void CMailWnd::CheckNewMail() {
    if (!IsIconic()) m_wndList.RememberSelection();
    const SHORT listed = m_wndList.CountUnreadMessages();
    const SHORT unread = WithMailTimerStopped([] { return crvmail::email::GetNumUnread(MAPI_FORCE_DOWNLOAD); });
    if (listed < unread) {
        MessageBeep(MB_ICONASTERISK);
        CString text;
        text.LoadString(IDS_NEW_MESSAGES);
        WithMailTimerStopped([&] { return ::MessageBox(m_hWnd, text, "Query New Messages", MB_ICONINFORMATION); });
    }
    m_wndList.m_bReRead = 1;
    m_wndList.RefreshMessageList(0);
}

void CMailWnd::ShowMailOptions() {
    WithMailTimerStopped([&] {
        CMailOptionsDlg dialog(this);
        return dialog.DoModal();
    });
    m_wndList.m_bReRead = 1;
    m_wndList.RememberSelection();
    m_wndList.RefreshMessageList(0);
    UpdateToolbarState();
}

void CMailWnd::ComposeNewMessage() {
    const int selection = m_wndList.GetCurSel();
    WithMailTimerStopped([&] { return crvmail::email::ComposeMessage(m_hWnd); });
    UpdateToolbarState();
    if (selection >= 0) {
        m_wndList.SetCurSel(-1);
        m_wndList.SetFocus();
        m_wndList.SetCurSel(selection);
    }
}

void CMailWnd::ShowAddressBook(SHORT serviceId) {
    WithMailTimerStopped([&] {
        SHORT service = serviceId;
        DWORD count = 0;
        MapiRecipDesc* recipients = nullptr;
        // The list that comes back is given back for either service, so that none is left.
        crvmail::email::AddressBook(m_hWnd, &service, &count, &recipients);
        if (recipients != nullptr) crvmail::email::DisposeRecipient(service, recipients, count);
        UpdateToolbarState();
        return 0;
    });
}

void CMailWnd::LaunchMailProgram(SHORT serviceId) {
    WithMailTimerStopped([&] {
        const std::string program = crvmail::MailProgramPath(MailApp().m_options, serviceId);
        const UINT result = WinExec(crvmail::QuotedCommand(program).c_str(), SW_SHOWMAXIMIZED);
        const LaunchTexts& texts = kLaunchTexts[serviceId == kMapiServiceId ? 0 : 1];
        if (result == 0) AfxMessageBox(texts.outOfMemory);
        if (result == 2) AfxMessageBox(texts.notFound);
        if (result >= 3 && result <= 31) AfxMessageBox(texts.failed);
        UpdateToolbarState();
        return 0;
    });
}
