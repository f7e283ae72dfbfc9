/*
 * Hosts the outbox list under a painted header strip and ties the list's life to the pane's
 * window: made and loaded in OnCreate, placed by OnSize, destroyed in OnDestroy. The other
 * handlers test m_list, since messages can arrive while there is none.
 */
#include "groupsched/module/module_window/outbox_wnd.h"

#include "afx/globals.h"
#include "afx/message_map.h"
#include "groupsched/module/module_window/outbox_columns.h"

namespace {

// The strip starts one pixel in; the list below it overlaps its bottom line.
constexpr int kHeaderLeft = 1;
constexpr int kListTop = 17;

}  // namespace

BEGIN_MESSAGE_MAP(COutboxWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL COutboxWnd::Create(CWnd* pParent, UINT nID, const RECT& rect) {
    LPCSTR className = AfxRegisterWndClass(0, ::LoadCursor(HINSTANCE(), IDC_ARROW));
    return CWnd::Create(className, nullptr, WS_CHILD | WS_VISIBLE, rect, pParent, nID);
}

int COutboxWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    m_list = std::make_unique<COutboxListBox>(m_workgroupList);
    // The empty rectangle is provisional; OnSize gives the list its place. Returning -1 makes the
    // creation of the pane fail.
    if (!m_list->Create(this, CRect())) {
        m_list.reset();
        return -1;
    }
    m_list->ReloadOutbox();
    return 0;
}

void COutboxWnd::ReloadOutbox() {
    if (m_list) m_list->ReloadOutbox();
}

void COutboxWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    // A pane 100 high leaves the list 83; one of 17 or less leaves 0, never a negative height.
    if (m_list) m_list->MoveWindow(0, kListTop, cx, cy > kListTop ? cy - kListTop : 0);
}

void COutboxWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawPaneHeader(dc, client, kHeaderLeft, kOutboxColumns, m_list ? m_list->Font() : HFONT());
}

void COutboxWnd::OnDestroy() {
    // The window goes while its object still exists to receive the closing messages.
    if (m_list) m_list->DestroyWindow();
    m_list.reset();
    CWnd::OnDestroy();
}
