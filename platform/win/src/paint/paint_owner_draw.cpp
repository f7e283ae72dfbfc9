// WM_DRAWITEM: the request an owner-drawn control sends for each item it needs drawn.
#include "paint/paint_owner_draw.h"

#include "win/gdi.h"
#include "win/message_queue.h"
#include "win/window.h"

namespace layer::paint {

void SendDrawItem(HWND owner, UINT type, HWND control, HDC dc, UINT item, UINT action, UINT state, const RECT& rect,
                  ULONG_PTR data) {
    DRAWITEMSTRUCT draw;
    draw.CtlType = type;
    draw.CtlID = static_cast<UINT>(GetDlgCtrlID(owner));
    draw.itemID = item;
    draw.itemAction = action;
    draw.itemState = state;
    draw.hwndItem = control;
    draw.hDC = dc;
    draw.rcItem = rect;
    draw.itemData = data;
    HWND parent = GetParent(owner);
    if (!parent) return;
    // The owner may change the context's state; the control keeps drawing with its own.
    int saved = SaveDC(dc);
    SendMessage(parent, WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
    RestoreDC(dc, saved);
}

LRESULT DefaultDrawItem(const DRAWITEMSTRUCT& item) {
    bool listItem = item.CtlType == ODT_LISTBOX || item.CtlType == ODT_COMBOBOX;
    if (!listItem || !(item.itemAction & ODA_FOCUS)) return FALSE;
    DrawFocusRect(item.hDC, &item.rcItem);
    return TRUE;
}

}  // namespace layer::paint
