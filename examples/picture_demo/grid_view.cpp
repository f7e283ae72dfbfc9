#include "grid_view.h"

#include <cstdio>

BEGIN_MESSAGE_MAP(CGridView, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CGridView::Create(CWnd* parent, const CRect& rect, UINT id) {
    LPCSTR windowClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, HCURSOR(), GetSysColorBrush(COLOR_WINDOW));
    return CWnd::Create(windowClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER, rect, parent, id);
}

void CGridView::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const int top = kRowHeight;
    const int slots = kHours * 4;
    const int right = kNameWidth + slots * kSlotWidth;

    // Text in the dialog font, as the rest of the system shows it.
    CFont* oldFont = dc.SelectObject(CFont::FromHandle(layer::DialogFont()));
    // The hour header.
    dc.SetBkMode(TRANSPARENT);
    CBrush header(GetSysColor(COLOR_BTNFACE));
    CRect headerRect(0, 0, client.right, top);
    dc.FillRect(&headerRect, &header);
    for (int h = 0; h < kHours; ++h) {
        char text[8];
        int hour = kFirstHour + h;
        std::snprintf(text, sizeof text, "%d", hour > 12 ? hour - 12 : hour);
        dc.TextOut(kNameWidth + h * 4 * kSlotWidth + 2, 2, text, static_cast<int>(std::char_traits<char>::length(text)));
    }

    // Busy and requested time, then the names and the lines over them.
    CBrush busy(RGB(0, 0, 128));
    CBrush requested;
    requested.CreateHatchBrush(HS_FDIAGONAL, RGB(0, 128, 0));
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        int y = top + static_cast<int>(r) * kRowHeight;
        for (const auto& [first, count] : m_rows[r].busy) {
            CRect span(kNameWidth + first * kSlotWidth, y, kNameWidth + (first + count) * kSlotWidth, y + kRowHeight);
            dc.FillRect(&span, &busy);
        }
        for (const auto& [first, count] : m_rows[r].requested) {
            CRect span(kNameWidth + first * kSlotWidth, y, kNameWidth + (first + count) * kSlotWidth, y + kRowHeight);
            dc.FillRect(&span, &requested);
        }
        const std::string& name = m_rows[r].name;
        dc.TextOut(4, y + 3, name.c_str(), static_cast<int>(name.size()));
    }
    CPen quarter(PS_SOLID, 1, RGB(191, 191, 191));
    CPen hour(PS_SOLID, 1, RGB(127, 127, 127));
    int bottom = top + static_cast<int>(m_rows.size()) * kRowHeight;
    for (int s = 0; s <= slots; ++s) {
        CPen* old = dc.SelectObject(s % 4 == 0 ? &hour : &quarter);
        dc.MoveTo(kNameWidth + s * kSlotWidth, s % 4 == 0 ? 0 : top);
        dc.LineTo(kNameWidth + s * kSlotWidth, bottom);
        dc.SelectObject(old);
    }
    CPen* old = dc.SelectObject(&hour);
    for (std::size_t r = 0; r <= m_rows.size(); ++r) {
        int y = top + static_cast<int>(r) * kRowHeight;
        dc.MoveTo(0, y);
        dc.LineTo(right, y);
    }
    dc.SelectObject(old);
    dc.SelectObject(oldFont);
}
