/*
 * Registers an arrow-cursor window class and repaints the whole client area on WM_PAINT; the name
 * given at construction serves both as the window text and as the painted label.
 */
#include "groupsched/module/module_window/module_area_wnd.h"

#include "afx/globals.h"
#include "afx/message_map.h"

BEGIN_MESSAGE_MAP(CModuleAreaWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CModuleAreaWnd::Create(CWnd* pParent, UINT nID, const RECT& rect) {
    LPCSTR className = AfxRegisterWndClass(0, ::LoadCursor(HINSTANCE(), IDC_ARROW));
    return CWnd::Create(className, m_name, WS_CHILD | WS_VISIBLE, rect, pParent, nID);
}

// Fills first, so the frame and the name land on top of the white.
void CModuleAreaWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    ::FillRect(dc, &client, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::FrameRect(dc, &client, static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH)));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(128, 128, 128));
    ::DrawText(dc, m_name, -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
