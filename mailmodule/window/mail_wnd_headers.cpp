// The mail window's paint and its three column headers: their frames, sort arrows and captions,
// and the presses on them that sort the list.
#include "mailmodule/crvmail_ids.h"
#include "mailmodule/host_interface/mail_module_app.h"
#include "mailmodule/state/mail_state.h"
#include "mailmodule/window/mail_wnd.h"
#include "win/windows.h"

namespace {

constexpr SHORT kAscendingPressed = 2;
constexpr SHORT kDescendingPressed = 4;

bool Usable(const CRect& r) { return !r.IsRectNull() && !r.IsRectEmpty(); }

void Line(HDC dc, int pen, POINT from, POINT to) {
    HGDIOBJ old = SelectObject(dc, GetStockObject(pen));
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
    SelectObject(dc, old);
}

// An arrow's first two edges in the one pen, its closing edge in the other.
void DrawArrow(HDC dc, const POINT (&p)[3], bool pressed) {
    const int dark = pressed ? WHITE_PEN : BLACK_PEN;
    const int light = pressed ? BLACK_PEN : WHITE_PEN;
    Line(dc, dark, p[0], p[1]);
    Line(dc, dark, p[1], p[2]);
    Line(dc, light, p[2], p[0]);
}

}  // namespace

void CMailWnd::OnPaint() {
    if (crvmail::g_pMailWnd != nullptr) m_wndList.RememberSelection();
    CPaintDC dc(this);
    if (Usable(m_rcList)) m_wndList.MoveWindow(&m_rcList, TRUE);
    DrawHeader(dc, m_rcFrom, IDS_FROM);
    DrawHeader(dc, m_rcSubject, IDS_SUBJECT);
    DrawHeader(dc, m_rcReceived, IDS_RECEIVED);
    CMailTimer& timer = MailApp().m_timer;
    if (IsIconic()) {
        SendMessage(WM_ICONERASEBKGND, static_cast<WPARAM>(dc.GetSafeHdc().value()), 0);
        HICON icon = LoadIcon(MailApp().m_hInstance, timer.m_bNewMail ? kIconNewMail : kIconPlain);
        DrawIcon(dc.GetSafeHdc(), 0, 0, icon);
        DestroyIcon(icon);
    } else {
        timer.m_bNewMail = 0;
        if (m_wndList.HasRemembered() && m_wndList.m_nLastIndex == -2) m_wndList.ReselectRemembered(FALSE);
    }
    if (timer.m_hHostButton) ::InvalidateRect(timer.m_hHostButton, nullptr, FALSE);
}

void CMailWnd::DrawHeader(CDC& dc, const CRect& cell, UINT caption) {
    if (!Usable(cell)) return;
    HDC hdc = dc.GetSafeHdc();
    FillRect(hdc, &cell, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    const POINT bottomLeft{cell.left, cell.bottom - 1}, bottomRight{cell.right - 1, cell.bottom - 1};
    const POINT topRight{cell.right - 1, cell.top}, topLeft{cell.left, cell.top};
    Line(hdc, BLACK_PEN, bottomLeft, bottomRight);
    Line(hdc, BLACK_PEN, bottomRight, topRight);
    Line(hdc, WHITE_PEN, topRight, topLeft);
    Line(hdc, WHITE_PEN, topLeft, bottomLeft);
    const int xa = cell.left + m_nArrowInset;
    const POINT ascending[3] = {{xa, cell.top + m_nThirdHeight},
                                {xa - 10, cell.top + m_nTwoThirdsHeight},
                                {xa + 10, cell.top + m_nTwoThirdsHeight}};
    const int xd = cell.right - m_nArrowInset;
    const POINT descending[3] = {{xd, cell.top + m_nTwoThirdsHeight},
                                 {xd - 10, cell.top + m_nThirdHeight},
                                 {xd + 10, cell.top + m_nThirdHeight}};
    DrawArrow(hdc, ascending, m_nPressed == kAscendingPressed);
    DrawArrow(hdc, descending, m_nPressed == kDescendingPressed);
    CString text;
    text.LoadString(caption);
    HGDIOBJ oldFont = SelectObject(hdc, m_pFont->m_hObject);
    SetBkMode(hdc, TRANSPARENT);
    TEXTMETRIC metrics;
    GetTextMetrics(hdc, &metrics);
    const int third = m_nColumnThird / 3;
    const int x = cell.left + third + (third - text.GetLength() * metrics.tmAveCharWidth) / 2;
    const int y = cell.top + (m_nHeaderHeight - metrics.tmHeight) / 2;
    TextOut(hdc, x, y, text, text.GetLength());
    SelectObject(hdc, oldFont);
}

int CMailWnd::HeaderAt(CPoint point, CRect& cell) const {
    const CRect* cells[] = {&m_rcFrom, &m_rcSubject, &m_rcReceived};
    for (int key = 0; key < 3; ++key) {
        if (Usable(*cells[key]) && cells[key]->PtInRect(point)) {
            cell = *cells[key];
            return key;
        }
    }
    return -1;
}

SHORT CMailWnd::ZoneOf(const CRect& cell, CPoint point) const {
    const int twoThirds = 2 * m_nColumnThird / 3;
    if (point.x < cell.right - twoThirds) return kAscendingPressed;
    if (point.x >= cell.left + twoThirds) return kDescendingPressed;
    return 0;
}

void CMailWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    CRect cell;
    if (HeaderAt(point, cell) >= 0) {
        m_nPressed = ZoneOf(cell, point);
        InvalidateRect(&cell, FALSE);
    }
    CMDIChildWnd::OnLButtonDown(nFlags, point);
}

// The release sorts by the cell it lands in: descending in the descending zone, else ascending.
void CMailWnd::OnLButtonUp(UINT nFlags, CPoint point) {
    CRect cell;
    if (const int key = HeaderAt(point, cell); key >= 0) {
        m_nPressed = 0;
        InvalidateRect(&cell, FALSE);
        Sort(static_cast<SHORT>(key), ZoneOf(cell, point) == kDescendingPressed ? 0 : 1);
    }
    CMDIChildWnd::OnLButtonUp(nFlags, point);
}
