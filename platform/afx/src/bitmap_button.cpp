// CBitmapButton.
#include "afx/bitmap_button.h"

#include "afx/globals.h"

IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

namespace {

void LoadOptional(CBitmap& bitmap, LPCSTR name) {
    bitmap.DeleteObject();
    if (name != nullptr) bitmap.LoadBitmap(name);
}

LPCSTR NameOf(UINT nID) { return nID ? MAKEINTRESOURCE(static_cast<WORD>(nID)) : nullptr; }

}  // namespace

BOOL CBitmapButton::LoadBitmaps(LPCSTR lpszBitmapResource, LPCSTR lpszBitmapResourceSel,
                                LPCSTR lpszBitmapResourceFocus, LPCSTR lpszBitmapResourceDisabled) {
    LoadOptional(m_bitmap, lpszBitmapResource);
    LoadOptional(m_bitmapSel, lpszBitmapResourceSel);
    LoadOptional(m_bitmapFocus, lpszBitmapResourceFocus);
    LoadOptional(m_bitmapDisabled, lpszBitmapResourceDisabled);
    return m_bitmap.m_hObject ? TRUE : FALSE;
}

BOOL CBitmapButton::LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel, UINT nIDBitmapResourceFocus,
                                UINT nIDBitmapResourceDisabled) {
    return LoadBitmaps(NameOf(nIDBitmapResource), NameOf(nIDBitmapResourceSel), NameOf(nIDBitmapResourceFocus),
                       NameOf(nIDBitmapResourceDisabled));
}

BOOL CBitmapButton::AutoLoad(UINT nID, CWnd* pParent) {
    if (!SubclassDlgItem(nID, pParent)) return FALSE;
    CString caption;
    GetWindowText(caption);
    if (!LoadBitmaps(caption + "U", caption + "D", caption + "F", caption + "X")) return FALSE;
    SizeToContent();
    return TRUE;
}

void CBitmapButton::SizeToContent() {
    CSize size = m_bitmap.GetBitmapSize();
    if (size.cx > 0) SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CBitmap* CBitmapButton::BitmapForState(UINT itemState) {
    CBitmap* chosen = &m_bitmap;
    if ((itemState & ODS_DISABLED) && m_bitmapDisabled.m_hObject)
        chosen = &m_bitmapDisabled;
    else if ((itemState & ODS_SELECTED) && m_bitmapSel.m_hObject)
        chosen = &m_bitmapSel;
    else if ((itemState & ODS_FOCUS) && m_bitmapFocus.m_hObject)
        chosen = &m_bitmapFocus;
    return chosen;
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CBitmap* bitmap = BitmapForState(lpDrawItemStruct->itemState);
    if (!bitmap->m_hObject) return;
    CDC* target = CDC::FromHandle(lpDrawItemStruct->hDC);
    CDC memory;
    if (!memory.CreateCompatibleDC(target)) return;
    CBitmap* old = memory.SelectObject(bitmap);
    const CRect item(lpDrawItemStruct->rcItem);
    target->BitBlt(item.left, item.top, item.Width(), item.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}
