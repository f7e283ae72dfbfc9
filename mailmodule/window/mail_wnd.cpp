/*
 * Runs the mail window inside the host: a tool bar, three column headers and the message list.
 * Make creates it, and OnCreate publishes it in g_pMailWnd, builds the children and fills the
 * list; OnDestroy takes that back. Menu, tool bar and Enter commands meet in OnMailCommand, while
 * messages from the host and the window's own posted messages refresh the list and the tool bar
 * state.
 */
#include "mailmodule/window/mail_wnd.h"

#include <algorithm>

#include "afx/message_map.h"
#include "mailmodule/crvmail_ids.h"
#include "mailmodule/helpers/screen_helpers.h"
#include "mailmodule/host_interface/mail_module_app.h"
#include "mailmodule/state/mail_state.h"
#include "win/windows.h"

namespace {

constexpr DWORD kModuleWindowStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_OVERLAPPEDWINDOW;
constexpr UINT kListId = 1;
constexpr UINT WM_MAIL_REREAD = 0x46E;
constexpr UINT WM_MAIL_UPDATE_TOOLBAR = 0x478;
constexpr int kLeastWidth = 461;
constexpr int kLeastHeight = 114;

}  // namespace

BEGIN_MESSAGE_MAP(CMailWnd, CMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_VKEYTOITEM()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_GETMINMAXINFO()
    ON_WM_SETFOCUS()
    ON_WM_SHOWWINDOW()
    ON_WM_INITMENUPOPUP()
    ON_WM_DESTROY()
    ON_WM_SYSCOMMAND()
    ON_LBN_SELCHANGE(kListId, OnListSelChange)
    ON_MESSAGE(MM_DATECHANGED, OnDateChanged)
    ON_MESSAGE(MM_MENUCOMMAND, OnMenuCommand)
    ON_MESSAGE(MM_MODULEREFRESH, OnModuleRefresh)
    ON_MESSAGE(WM_MAIL_REREAD, OnReRead)
    ON_MESSAGE(WM_MAIL_UPDATE_TOOLBAR, OnUpdateToolbar)
END_MESSAGE_MAP()

CMailWnd::CMailWnd() = default;

CMailWnd::~CMailWnd() = default;

HWND CMailWnd::Make(const HOSTMODULEPARAMS& params, CMDIFrameWnd* parent) {
    auto* window = new CMailWnd;
    bool deleted = false;
    // A failed Create may already have deleted the object through PostNcDestroy. The flag lets
    // Make tell, so that it deletes the window once and not twice.
    window->m_deleted = &deleted;
    // Keeps MFC from greying menu items for which it finds no handler.
    window->m_bAutoMenuEnable = FALSE;
    window->m_nHostWindow = params.windowNumber;
    const CRect rect(params.left, params.top, params.right, params.bottom);
    if (!window->Create(MailApp().m_strClassName.c_str(), kMailTitle, params.style | kModuleWindowStyle, rect,
                        parent)) {
        if (!deleted) delete window;
        return HWND();
    }
    // The flag is a local of this call, so the pointer must not stay behind for a later
    // PostNcDestroy.
    window->m_deleted = nullptr;
    window->ShowWindow(SW_SHOW);
    return window->m_hWnd;
}

int CMailWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    crvmail::g_pMailWnd = this;
    m_pFont.reset(crvmail::CreateScreenFont("Arial", 10, FALSE, FALSE, FALSE));
    m_pBoldFont.reset(crvmail::CreateScreenFont("Arial", 10, TRUE, FALSE, FALSE));
    m_wndToolBar.CreateFor(this);
    // The headers have no area until OnSize lays them out from the tool bar's position.
    m_rcFrom.SetRectEmpty();
    m_rcSubject.SetRectEmpty();
    m_rcReceived.SetRectEmpty();
    m_wndList.Create(CMailListBox::kStyle, CRect(0, 0, 0, 0), this, kListId);
    // Read before the list is filled, and the saved index is used just below.
    m_wndList.ReadSavedSettings();
    m_wndList.SendMessage(WM_SETFONT, m_pFont->m_hObject.value(), FALSE);
    m_wndList.m_bReRead = 1;
    m_wndList.RefreshMessageList(0);
    if (m_wndList.m_nLastIndex >= 0) {
        // Posted, so that the selection is made once creation is over; the tool bar update is
        // queued behind it and sees the new selection.
        m_wndList.PostMessage(LB_SETCURSEL, static_cast<WPARAM>(m_wndList.m_nLastIndex), 0);
        PostMessage(WM_MAIL_UPDATE_TOOLBAR, 0, 0);
    }
    // -2 marks the saved index as used up. OnSysCommand reselects the remembered message only in
    // this state.
    m_wndList.m_nLastIndex = -2;
    return CMDIChildWnd::OnCreate(lpCreateStruct);
}

void CMailWnd::OnSize(UINT nType, int cx, int cy) {
    CMDIChildWnd::OnSize(nType, cx, cy);
    // A size message can arrive before OnCreate has made the tool bar, and the layout depends on
    // its rectangle.
    if (!m_wndToolBar.m_hWnd) return;
    CRect bar;
    m_wndToolBar.GetWindowRect(&bar);
    ScreenToClient(&bar);
    const int left = bar.left, right = bar.right, bottom = bar.bottom;
    // A bar from 0 to 600 gives columns of 200, unless 40 dialog units are wider: From is 0 to
    // 200, Subject 201 to 400 and Received 401 to 600. The one-pixel gaps separate the headers.
    const int column = std::max((right - left) / 3, static_cast<int>(crvmail::DialogUnitsToPixelsX(40)));
    const int height = static_cast<int>(crvmail::DialogUnitsToPixelsY(9));
    m_rcFrom.SetRect(left, bottom, left + column, bottom + height);
    m_rcSubject.SetRect(m_rcFrom.right + 1, bottom, m_rcFrom.right + column, bottom + height);
    m_rcReceived.SetRect(m_rcSubject.right + 1, bottom, right, bottom + height);
    // Unlike column, this third has no lower limit. For a width of 600 it is 200, and the arrow
    // inset becomes 33.
    m_nColumnThird = static_cast<int>(static_cast<unsigned>(right - left) / 3);
    m_nHeaderHeight = height;
    m_nArrowInset = m_nColumnThird / 6;
    m_nThirdHeight = height / 3;
    m_nTwoThirdsHeight = 2 * height / 3;
    CRect client;
    GetClientRect(&client);
    m_rcList.SetRect(left, bottom + height + 1, right, client.bottom);
}

// Returning TRUE reports the background as erased, which avoids flicker but leaves the whole area
// to the painting code.
BOOL CMailWnd::OnEraseBkgnd(CDC*) { return TRUE; }

int CMailWnd::OnVKeyToItem(UINT nKey, CListBox*, UINT) {
    if (nKey == VK_RETURN) {
        OnMailCommand(ID_MAIL_READ);
    } else if (nKey == VK_DELETE) {
        m_wndList.DeleteSelectedMessage();
        // A selection set by the program sends no LBN_SELCHANGE, so the tool bar must be updated
        // by hand.
        UpdateToolbarState();
    }
    // -1 tells the list box to go on with its own action for the key, so arrows and paging still
    // work.
    return -1;
}

void CMailWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    CMDIChildWnd::OnGetMinMaxInfo(lpMMI);
    // The limits can only raise the base's values: a minimum of 112 becomes 461, while 500 stays.
    lpMMI->ptMinTrackSize.x = std::max<LONG>(lpMMI->ptMinTrackSize.x, kLeastWidth);
    lpMMI->ptMinTrackSize.y = std::max<LONG>(lpMMI->ptMinTrackSize.y, kLeastHeight);
}

void CMailWnd::OnSetFocus(CWnd* pOldWnd) {
    CMDIChildWnd::OnSetFocus(pOldWnd);
    // Passes the keyboard on to the list, once it exists.
    if (m_wndList.m_hWnd) m_wndList.SetFocus();
}

void CMailWnd::OnShowWindow(BOOL bShow, UINT nStatus) {
    CMDIChildWnd::OnShowWindow(bShow, nStatus);
    // The test skips the update before OnCreate and after OnDestroy, when g_pMailWnd is null.
    if (crvmail::g_pMailWnd != nullptr) UpdateToolbarState();
}

void CMailWnd::OnSysCommand(UINT nID, LPARAM lParam) {
    // The system uses the low four bits itself, so they are masked off: 0xF022 still counts as
    // SC_MINIMIZE, 0xF020. The selection is remembered before the base minimises the window.
    if ((nID & 0xFFF0) == SC_MINIMIZE) m_wndList.RememberSelection();
    if ((nID & 0xFFF0) == SC_RESTORE && m_wndList.HasRemembered() && m_wndList.m_nLastIndex == -2)
        m_wndList.ReselectRemembered(FALSE);
    CMDIChildWnd::OnSysCommand(nID, lParam);
}

void CMailWnd::OnListSelChange() { UpdateToolbarState(); }

LRESULT CMailWnd::OnDateChanged(WPARAM, LPARAM) { return 0; }

LRESULT CMailWnd::OnMenuCommand(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(OnMailCommand(static_cast<UINT>(wParam))); }

LRESULT CMailWnd::OnModuleRefresh(WPARAM wParam, LPARAM lParam) {
    if (wParam == 1) {
        // Posted, so the host's call returns before the list is read again.
        PostMessage(WM_MAIL_REREAD, wParam, lParam);
    } else if (wParam == 0 && !IsIconic()) {
        m_wndList.RememberSelection();
    }
    return 0;
}

LRESULT CMailWnd::OnReRead(WPARAM, LPARAM) {
    m_wndList.m_bReRead = 1;
    m_wndList.RefreshMessageList(0);
    return 0;
}

LRESULT CMailWnd::OnUpdateToolbar(WPARAM, LPARAM) {
    UpdateToolbarState();
    return 0;
}

// The tool bar's buttons run the same commands as the menu; the headers' 101 to 103 sort.
BOOL CMailWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    switch (id) {
        case ID_MAIL_COMPOSE:
        case ID_MAIL_REPLY:
        case ID_MAIL_FORWARD:
        case ID_MAIL_DELETE_MESSAGE:
        case ID_MAIL_READ:
            // A zero lParam means a menu command; otherwise its low word is the handle of the
            // sending control, and only the tool bar is accepted. Other senders go to the base
            // class.
            if (lParam == 0 || HWND::FromValue(static_cast<WORD>(lParam)) == m_wndToolBar.m_hWnd) {
                OnMailCommand(id);
                return TRUE;
            }
            break;
        case 101: Sort(0, 1); return TRUE;
        case 102: Sort(1, 1); return TRUE;
        case 103: Sort(2, 1); return TRUE;
        default: break;
    }
    return CMDIChildWnd::OnCommand(wParam, lParam);
}

void CMailWnd::OnDestroy() {
    ::WinHelp(m_hWnd, kHelpFile, HELP_QUIT, 0);
    // Counted while the list still has its items. The result is the base against which
    // CheckForNewMail compares once the window is closed.
    crvmail::g_nLastUnread = m_wndList.CountUnreadMessages();
    // From here on a tick counts unread messages instead of merging into a list that is about to
    // go.
    crvmail::g_pMailWnd = nullptr;
    ::SendMessage(crvmail::g_hHostFrame, HM_MODULEWINDOWCLOSED, static_cast<WPARAM>(m_nHostWindow), -1);
    if (m_wndToolBar.m_hWnd) m_wndToolBar.DestroyWindow();
    if (m_wndList.m_hWnd) {
        m_wndList.ShowWindow(SW_HIDE);
        m_wndList.DestroyWindow();
    }
    CMDIChildWnd::OnDestroy();
}

void CMailWnd::PostNcDestroy() {
    // Must come before the base call, which deletes the object and m_deleted with it.
    if (m_deleted != nullptr) *m_deleted = true;
    CMDIChildWnd::PostNcDestroy();
}
