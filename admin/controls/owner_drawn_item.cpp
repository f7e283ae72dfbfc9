#include "admin/controls/owner_drawn_item.h"

#include <cstring>

#include "admin/controls/admin_pictures.h"
#include "admin/controls/admin_resources.h"
#include "host/kvapi.h"

namespace {

constexpr int kTextLeft = 18;
constexpr int kPictureOffset = 2;

void DrawContent(HDC dc, const RECT& rect, const OwnerDrawnItem& item) {
    const int length = static_cast<int>(std::strlen(item.text));
    if (length <= kLongestListName) ::TextOut(dc, rect.left + kTextLeft, rect.top + item.textTop, item.text, length);
    if (item.bitmapId == 0) return;
    HBITMAP picture = ::LoadBitmap(AdminResources(), MAKEINTRESOURCE(item.bitmapId));
    if (!picture) return;
    kvapi_draw_bitmap(dc, picture, rect.left + kPictureOffset, rect.top + kPictureOffset, kListPictureBackground);
    ::DeleteObject(picture);
}

}  // namespace

void DrawOwnerDrawnItem(const DRAWITEMSTRUCT& draw, const OwnerDrawnItem& item) {
    const bool selected = (draw.itemState & ODS_SELECTED) != 0;
    if (draw.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        ::SetBkMode(draw.hDC, TRANSPARENT);
        const COLORREF background = ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
        const COLORREF text = ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
        HBRUSH brush = ::CreateSolidBrush(background);
        ::FillRect(draw.hDC, &draw.rcItem, brush);
        ::DeleteObject(brush);
        const COLORREF oldText = ::SetTextColor(draw.hDC, text);
        DrawContent(draw.hDC, draw.rcItem, item);
        ::SetTextColor(draw.hDC, oldText);
    }
    if (draw.itemAction == ODA_FOCUS && ::IsWindowVisible(draw.hwndItem) && selected)
        ::DrawFocusRect(draw.hDC, &draw.rcItem);
}
