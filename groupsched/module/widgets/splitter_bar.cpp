// The splitter bar: its painting, and the drag that moves it. The drag keeps the mouse captured,
// so the moves and the release come to the bar wherever the mouse goes.
#include "groupsched/module/widgets/splitter_bar.h"

#include <algorithm>

#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/widgets/time_header_bottom.h"
#include "groupsched/module/widgets/widget_resources.h"

namespace {

constexpr COLORREF kLightLine = RGB(191, 191, 191);
constexpr COLORREF kDarkLine = RGB(127, 127, 127);
// The least distance the outline's mouse point keeps from the parent's edges.
constexpr int kLeastMargin = 10;

// LineTo leaves out its end point, so callers pass the full width or height: with h = 100, rows 0
// to 99 are drawn. The old pen goes back so that the caller's pen is no longer selected when it is
// destroyed.
void Line(CDC& dc, CPen& pen, int x1, int y1, int x2, int y2) {
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
    dc.SelectObject(old);
}

// When low exceeds high, low wins: Between(5, 10, 3) is 10. This happens when the parent is
// smaller than its two margins.
int Between(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

BEGIN_MESSAGE_MAP(CSplitterBar, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

BOOL CSplitterBar::Create(CWnd* pParent, UINT nID, int orientation, const RECT& rect, int markLength) {
    WidgetResources();
    m_orientation = orientation;
    m_markLength = markLength;
    TakeGeometry(rect);
    return CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, rect, pParent, nID);
}

// Only the edge and size along the direction of movement are kept; SetPosition reads the other
// extent from the window itself.
void CSplitterBar::TakeGeometry(const RECT& rect) {
    const CRect r(rect);
    m_position = IsVertical() ? r.left : r.top;
    m_thickness = IsVertical() ? r.Width() : r.Height();
}

void CSplitterBar::MoveTo(const RECT& rect) {
    TakeGeometry(rect);
    MoveWindow(&rect);
}

void CSplitterBar::SetPosition(int position) {
    m_position = position;
    CRect r;
    GetWindowRect(&r);
    // MoveWindow takes a child's place in its parent's client coordinates, while GetWindowRect
    // gives screen ones.
    GetParent()->ScreenToClient(&r);
    if (IsVertical())
        MoveWindow(position, r.top, m_thickness, r.Height());
    else
        MoveWindow(r.left, position, r.Width(), m_thickness);
}

void CSplitterBar::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    CBrush white(RGB(255, 255, 255));
    dc.FillRect(&client, &white);
    CPen light(PS_SOLID, 1, kLightLine);
    CPen dark(PS_SOLID, 1, kDarkLine);
    Line(dc, light, w - 2, 0, w - 2, h);
    Line(dc, light, 0, h - 2, w, h - 2);
    Line(dc, dark, w - 1, 0, w - 1, h);
    Line(dc, dark, 0, h - 1, w, h - 1);
    // The black mark is filled last, over the lines, from the left or top end and across the full
    // thickness.
    const CRect mark = IsVertical() ? CRect(0, 0, w, m_markLength) : CRect(0, 0, m_markLength, h);
    CBrush black(RGB(0, 0, 0));
    dc.FillRect(&mark, &black);
}

void CSplitterBar::OnLButtonDown(UINT, CPoint point) {
    SetFocus();
    SetCapture();
    m_tracking = TRUE;
    // The outline starts out equal to the bar, so the first erase in OnMouseMove is skipped by
    // InvertOutline.
    GetWindowRect(&m_trackRect);
    ClientToScreen(&point);
    // Keeps the grabbed spot under the mouse: a bar at 300 pressed at 303 gives 3, and a mouse at
    // 350 then puts the edge at 347.
    m_grabOffset = IsVertical() ? point.x - m_trackRect.left : point.y - m_trackRect.top;
}

CPoint CSplitterBar::ClampedToParent(CPoint screen) const {
    CRect parent;
    GetParent()->GetWindowRect(&parent);
    // Limits the mouse point, not the bar's edge. For a parent from 100 to 500 and a thickness of
    // 4 the margin is 10, so x stays within 110 to 490.
    const int margin = std::max(m_thickness, kLeastMargin);
    if (IsVertical()) {
        screen.x = Between(screen.x, parent.left + margin, parent.right - margin);
    } else {
        const std::optional<int> headerBottom = teamcal::TimeHeaderBottom();
        // The header bottom is taken as a screen coordinate: 240 with the parent's top at 200
        // gives a header of 40 and a least y of 250.
        const int header = headerBottom ? *headerBottom - parent.top : 0;
        screen.y = Between(screen.y, parent.top + header + margin, parent.bottom - margin);
    }
    return screen;
}

void CSplitterBar::OnMouseMove(UINT, CPoint point) {
    if (!m_tracking) return;
    ClientToScreen(&point);
    const CPoint at = ClampedToParent(point);
    // The old outline must be inverted again before m_trackRect changes, or it would stay on the
    // screen.
    InvertOutline(m_trackRect);
    if (IsVertical()) {
        m_trackRect.left = at.x - m_grabOffset;
        m_trackRect.right = m_trackRect.left + m_thickness;
    } else {
        m_trackRect.top = at.y - m_grabOffset;
        m_trackRect.bottom = m_trackRect.top + m_thickness;
    }
    InvertOutline(m_trackRect);
}

void CSplitterBar::InvertOutline(const CRect& rect) {
    CRect bar;
    GetWindowRect(&bar);
    if (rect == bar) return;
    CWindowDC screen(nullptr);
    const int oldMode = screen.SetROP2(R2_NOT);
    CGdiObject* oldBrush = screen.SelectStockObject(NULL_BRUSH);
    screen.Rectangle(&rect);
    screen.SelectObject(oldBrush);
    screen.SetROP2(oldMode);
}

void CSplitterBar::OnLButtonUp(UINT, CPoint) {
    if (!m_tracking) return;
    m_tracking = FALSE;
    // Erase before SetPosition: once the bar lies at m_trackRect, InvertOutline takes the two as
    // equal and draws nothing, which would leave the outline behind.
    InvertOutline(m_trackRect);
    ::ReleaseCapture();
    CPoint corner(m_trackRect.left, m_trackRect.top);
    CWnd* parent = GetParent();
    parent->ScreenToClient(&corner);
    SetPosition(IsVertical() ? corner.x : corner.y);
    // Sent after the move, so the parent already reads the new position from GetPosition. A click
    // without a drag sends it too.
    parent->SendMessage(WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID()),
                        static_cast<LPARAM>(MAKELONG(m_hWnd.value(), SBN_MOVED)));
}

BOOL CSplitterBar::OnSetCursor(CWnd* pWnd, UINT, UINT) {
    // FALSE leaves the cursor to others; TRUE below ends the handling so that the cursor just set
    // stays.
    if (pWnd == nullptr || pWnd->m_hWnd != m_hWnd) return FALSE;
    const WORD cursor = IsVertical() ? IDC_VERTICAL_SPLITTER : IDC_HORIZONTAL_SPLITTER;
    ::SetCursor(::LoadCursor(WidgetResources(), MAKEINTRESOURCE(cursor)));
    return TRUE;
}
