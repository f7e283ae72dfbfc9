// WM_DRAWITEM to the owner of an owner-drawn control (internal).
#pragma once

#include "win/owner_draw.h"

namespace layer::paint {

// Sends WM_DRAWITEM about one item of `control` to `owner`'s parent (the control itself for a
// list box, the combo box for a combo's list), with the context the item is to be drawn on.
void SendDrawItem(HWND owner, UINT type, HWND control, HDC dc, UINT item, UINT action, UINT state, const RECT& rect,
                  ULONG_PTR data);

// The default answer to WM_DRAWITEM: the focus rectangle of a list or combo item whose focus
// changed (ODA_FOCUS), which owners that do not draw it themselves leave to DefWindowProc.
LRESULT DefaultDrawItem(const DRAWITEMSTRUCT& item);

}  // namespace layer::paint
