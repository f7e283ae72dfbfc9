#include "admin/controls/progress_meter.h"

#include <algorithm>

namespace {

constexpr COLORREF kDoneColour = RGB(0, 0, 255);

}  // namespace

BEGIN_MESSAGE_MAP(CProgressMeter, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CProgressMeter::CProgressMeter() : m_doneBrush(kDoneColour), m_restBrush(::GetSysColor(COLOR_BTNFACE)) {}

CRect CProgressMeter::Inner() const {
    CRect inner;
    GetClientRect(&inner);
    inner.DeflateRect(1, 1);
    return inner;
}

int CProgressMeter::EdgeOf(const CRect& inner, int position) const {
    return inner.left + inner.Width() * position / m_range;
}

void CProgressMeter::SetPosition(int position) {
    position = std::clamp(position, 0, static_cast<int>(m_range));
    if (position == m_position) return;
    const bool grows = position > m_position;
    m_position = static_cast<SHORT>(position);
    if (!m_hWnd) return;
    const CRect inner = Inner();
    const int edge = EdgeOf(inner, position);
    CClientDC dc(this);
    if (grows) {
        const CRect done(inner.left, inner.top, edge, inner.bottom);
        dc.FillRect(&done, &m_doneBrush);
    } else {
        const CRect rest(edge, inner.top, inner.right, inner.bottom);
        dc.FillRect(&rest, &m_restBrush);
    }
}

// The frame, then the meter as from 0 to the position, the rest in the face colour.
void CProgressMeter::OnPaint() {
    CPaintDC dc(this);
    CRect frame;
    GetClientRect(&frame);
    CBrush black(RGB(0, 0, 0));
    dc.FrameRect(&frame, &black);
    const CRect inner = Inner();
    const int edge = EdgeOf(inner, m_position);
    const CRect done(inner.left, inner.top, edge, inner.bottom);
    const CRect rest(edge, inner.top, inner.right, inner.bottom);
    dc.FillRect(&done, &m_doneBrush);
    dc.FillRect(&rest, &m_restBrush);
}
