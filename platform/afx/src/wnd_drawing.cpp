// CWnd's device contexts and font.
#include "afx/gdi.h"
#include "afx/wnd.h"

CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
CDC* CWnd::GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* pDC) { return pDC ? ::ReleaseDC(m_hWnd, pDC->m_hDC) : 0; }

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    SendMessage(WM_SETFONT, pFont ? static_cast<HFONT>(*pFont).value() : 0, MAKELPARAM(static_cast<WORD>(bRedraw), 0));
}

CFont* CWnd::GetFont() const { return CFont::FromHandle(HFONT::FromValue(static_cast<WORD>(SendMessage(WM_GETFONT)))); }
