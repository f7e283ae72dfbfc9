// A push button drawn with bitmaps instead of a face: up, down (pressed), focused and disabled.
// AutoLoad takes them from this module's bitmaps named by the button's caption with the suffixes
// U, D, F and X ("OK" uses OKU, OKD, OKF, OKX); only the up bitmap is required, a missing one
// is drawn with the up bitmap.
#pragma once

#include "afx/controls.h"
#include "afx/gdi.h"

#pragma GCC visibility push(hidden)

class CBitmapButton : public CButton {
    DECLARE_DYNAMIC(CBitmapButton)
public:
    // FALSE when the up bitmap is missing.
    BOOL LoadBitmaps(LPCSTR lpszBitmapResource, LPCSTR lpszBitmapResourceSel = nullptr,
                     LPCSTR lpszBitmapResourceFocus = nullptr, LPCSTR lpszBitmapResourceDisabled = nullptr);
    BOOL LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel = 0, UINT nIDBitmapResourceFocus = 0,
                     UINT nIDBitmapResourceDisabled = 0);
    // Subclasses the owner-drawn button nID of the dialog and loads its bitmaps by caption; the
    // button takes the size of its up bitmap.
    BOOL AutoLoad(UINT nID, CWnd* pParent);
    void SizeToContent();

    // The bitmap the state calls for: disabled, pressed, focused, else up.
    CBitmap* BitmapForState(UINT itemState);
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    CBitmap m_bitmap;
    CBitmap m_bitmapSel;
    CBitmap m_bitmapFocus;
    CBitmap m_bitmapDisabled;
};

#pragma GCC visibility pop
