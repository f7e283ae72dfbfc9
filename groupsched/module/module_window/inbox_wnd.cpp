/*
 * Hosts the inbox list in a child window that paints the column header itself. OnCreate makes the
 * list with an empty rectangle, OnSize gives it the room below the header, and OnDestroy releases
 * it. The list is null outside that span, so the handlers test it before use.
 */
#include "groupsched/module/module_window/inbox_wnd.h"

#include <algorithm>

#include "afx/globals.h"
#include "afx/message_map.h"
#include "groupsched/module/module_window/inbox_columns.h"

namespace {

// The list overlaps the header strip's bottom line.
constexpr int kListTop = kPaneHeaderBottom - 1;

}  // namespace

BEGIN_MESSAGE_MAP(CInboxWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_LBN_DBLCLK(IDC_INBOX_LIST, ReadRequest)
END_MESSAGE_MAP()

CInboxWnd::~CInboxWnd() = default;

BOOL CInboxWnd::Create(CWnd* pParent, UINT nID, const RECT& rect) {
    LPCSTR className = AfxRegisterWndClass(0, ::LoadCursor(HINSTANCE(), IDC_ARROW));
    return CWnd::Create(className, "Inbox", WS_CHILD | WS_VISIBLE, rect, pParent, nID);
}

int CInboxWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    m_list = std::make_unique<CInboxListBox>();
    m_list->Create(kInboxListStyle, CRect(0, 0, 0, 0), this, IDC_INBOX_LIST);
    return 0;
}

void CInboxWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    // A pane shorter than the header gives the list height 0 instead of a negative one.
    if (m_list) m_list->MoveWindow(0, kListTop, cx, std::max(cy - kListTop, 0));
}

void CInboxWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawPaneHeader(dc, client, 0, kInboxColumns, m_list ? m_list->NormalFont() : HFONT());
}

void CInboxWnd::OnDestroy() {
    // The list's window is destroyed while its C++ object still exists to receive the closing
    // messages.
    if (m_list) m_list->DestroyWindow();
    m_list.reset();
    CWnd::OnDestroy();
}
