/*
 * Paints the invited list line by line and sets the line height. A line's item data selects a
 * picture from the dialog's resources, drawn at the left with the name beside it, so a status set
 * by SetItemData needs no other bookkeeping here.
 */
#include "groupsched/module/group_appointment/invitee_list_box.h"

#include <algorithm>

#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/group_appointment/group_appointment_resources.h"
#include "groupsched/data/records/wg_request.h"
#include "host/kvapi.h"

namespace {

constexpr int kBitmapX = 1;
// The picture fills columns 1 to 10, which leaves column 11 clear before the text.
constexpr int kTextX = 12;
// Must equal the background the pictures are drawn on, or a white square would show on a selected
// line.
constexpr COLORREF kBitmapTransparent = RGB(255, 255, 255);

// The picture of a request status; 0 for none.
WORD StatusBitmap(DWORD_PTR status) {
    switch (status) {
        case kStatusConfirmed: return IDB_INVITEE_CONFIRMED;
        case kStatusRejected: return IDB_INVITEE_REJECTED;
        default: return 0;
    }
}

// The bitmap is loaded for one drawing and deleted after it; id 0 loads nothing and draws nothing.
void DrawStatusBitmap(HDC dc, WORD id, const RECT& item) {
    HBITMAP bitmap = id ? ::LoadBitmap(GroupAppointmentResources(), MAKEINTRESOURCE(id)) : HBITMAP();
    if (!bitmap) return;
    const int height = static_cast<int>(item.bottom - item.top);
    const int y = static_cast<int>(item.top) + std::max((height - kInviteeBitmapSize) / 2, 0);
    kvapi_draw_bitmap(dc, bitmap, kBitmapX, y, kBitmapTransparent);
    ::DeleteObject(bitmap);
}

}  // namespace

int CInviteeListBox::LineHeight() const {
    HDC dc = ::GetDC(m_hWnd);
    // A fresh device context does not carry the list's font, so it is selected before measuring
    // and the old one put back before release.
    HGDIOBJ old = ::SelectObject(dc, HFONT::FromValue(static_cast<WORD>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0))));
    TEXTMETRIC metrics{};
    ::GetTextMetrics(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    return static_cast<int>(metrics.tmHeight) + 2;
}

void CInviteeListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    CRect client;
    GetClientRect(&client);
    lpMeasureItemStruct->itemWidth = static_cast<UINT>(client.Width());
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(LineHeight());
}

void CInviteeListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    const DRAWITEMSTRUCT& draw = *lpDrawItemStruct;
    // An empty list that gets the focus asks for item -1, which has no text to draw.
    if (static_cast<int>(draw.itemID) < 0 || static_cast<int>(draw.itemID) >= GetCount()) return;
    const bool focused = (draw.itemState & ODS_FOCUS) != 0;
    // A full repaint fills the line first, wiping any old focus frame. DrawFocusRect inverts
    // pixels, so when only the focus changes, one call draws the frame and the next removes it.
    if (draw.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        const bool selected = (draw.itemState & ODS_SELECTED) != 0;
        const int oldMode = ::SetBkMode(draw.hDC, TRANSPARENT);
        HBRUSH brush = ::CreateSolidBrush(::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        ::FillRect(draw.hDC, &draw.rcItem, brush);
        ::DeleteObject(brush);
        const COLORREF oldColour =
            ::SetTextColor(draw.hDC, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        DrawStatusBitmap(draw.hDC, StatusBitmap(draw.itemData), draw.rcItem);
        CString text;
        GetText(static_cast<int>(draw.itemID), text);
        RECT textRect = draw.rcItem;
        textRect.left = kTextX;
        ::DrawText(draw.hDC, text, -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        ::SetBkMode(draw.hDC, oldMode);
        ::SetTextColor(draw.hDC, oldColour);
        if (focused) ::DrawFocusRect(draw.hDC, &draw.rcItem);
    } else if (draw.itemAction & ODA_FOCUS) {
        ::DrawFocusRect(draw.hDC, &draw.rcItem);
    }
}
