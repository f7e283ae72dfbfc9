// Drawing the list's entries: the status bitmap and the three columns, the unread ones in bold.
#include "mailmodule/crvmail_ids.h"
#include "mailmodule/helpers/mail_list_date.h"
#include "mailmodule/helpers/screen_helpers.h"
#include "mailmodule/host_interface/mail_module_app.h"
#include "mailmodule/message_list/mail_list_box.h"
#include "mailmodule/message_list/transparent_bitmap.h"
#include "mailmodule/state/mail_state.h"
#include "mailmodule/window/mail_wnd.h"
#include "win/windows.h"

namespace {

// The result 0, for any other service, makes DrawMessageItem leave the picture out.
WORD StatusBitmapOf(const CMailItem& item) {
    if (item.m_nService == kMapiServiceId) return item.Unread() ? IDB_MAPI_UNREAD : IDB_MAPI_READ;
    if (item.m_nService == kVimServiceId) return item.Unread() ? IDB_VIM_UNREAD : IDB_VIM_READ;
    return 0;
}

// The cell is a copy because DrawText takes a rectangle it may change. DT_NOPREFIX keeps an
// ampersand in a name or subject as it is, and text too long for the cell is clipped.
void DrawColumn(HDC dc, const std::string& text, RECT cell) {
    DrawText(dc, text.c_str(), -1, &cell, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

}  // namespace

void CMailListBox::DrawItem(LPDRAWITEMSTRUCT draw) {
    // DrawFocusRect inverts pixels, so drawing it a second time removes it. A focus change
    // therefore needs no repainting of the row.
    if (draw->itemAction == ODA_FOCUS) {
        if (IsWindowVisible() && (draw->itemState & ODS_SELECTED)) DrawFocusRect(draw->hDC, &draw->rcItem);
        return;
    }
    if (!(draw->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) return;
    const bool selected = (draw->itemState & ODS_SELECTED) != 0;
    SetBkMode(draw->hDC, TRANSPARENT);
    FillRect(draw->hDC, &draw->rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const COLORREF previous =
        SetTextColor(draw->hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    // An id that names no item, as for an empty list, leaves just the background.
    if (const CMailItem* item = ItemAt(static_cast<int>(draw->itemID))) DrawMessageItem(*draw, *item);
    SetTextColor(draw->hDC, previous);
}

void CMailListBox::DrawMessageItem(const DRAWITEMSTRUCT& draw, const CMailItem& item) {
    const RECT& r = draw.rcItem;
    // The columns share the row equally but never get narrower than 40 dialog units. A row 600
    // wide gives 200 each when that is above the minimum, so with r.left at 0 they start at 0, 200
    // and 400, each ending one gap before the next.
    const int column = std::max<int>((r.right - r.left) / 3, static_cast<int>(crvmail::DialogUnitsToPixelsX(40)));
    const int gap = static_cast<int>(crvmail::DialogUnitsToPixelsX(5));
    HGDIOBJ previousFont = HGDIOBJ();
    // Without the mail window or its bold font, previousFont stays null and the current font is
    // used.
    if (item.Unread() && crvmail::g_pMailWnd != nullptr && crvmail::g_pMailWnd->BoldFont() != nullptr)
        previousFont = SelectObject(draw.hDC, crvmail::g_pMailWnd->BoldFont()->m_hObject);
    if (const WORD bitmap = StatusBitmapOf(item)) {
        HBITMAP picture = LoadBitmap(MailApp().m_hInstance, MAKEINTRESOURCE(bitmap));
        // The height is worked out from the row's middle: top 20 and bottom 36 give 20 + 8 - 7 =
        // 21.
        crvmail::DrawTransparentBitmap(draw.hDC, picture, 0, r.top + (r.bottom - r.top) / 2 - 7, RGB(0, 0, 0));
        // LoadBitmap makes a new object for each drawn row, so it is deleted here.
        DeleteObject(picture);
    }
    // The sender starts 20 pixels in, leaving room for the status picture.
    DrawColumn(draw.hDC, item.m_strFrom, {r.left + 20, r.top, r.left + column - gap, r.bottom});
    DrawColumn(draw.hDC, item.m_strSubject.empty() ? " " : item.m_strSubject,
               {r.left + column, r.top, r.left + 2 * column - gap, r.bottom});
    DrawColumn(draw.hDC, crvmail::FormatMailListDate(item.m_strDate.c_str()),
               {r.left + 2 * column, r.top, r.left + 3 * column - gap, r.bottom});
    // Drawn after the columns, so that it lies over the finished row.
    if (draw.itemState & ODS_FOCUS) DrawFocusRect(draw.hDC, &r);
    // The device context belongs to the caller, so its former font is put back.
    if (previousFont) SelectObject(draw.hDC, previousFont);
}
