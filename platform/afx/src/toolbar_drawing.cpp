// CToolBar's painting: the bar, its buttons in their states and their images from the strip.
#include "afx/toolbar.h"

void CToolBar::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillRect(&client, CBrush::FromHandle(::GetSysColorBrush(COLOR_BTNFACE)));
    if (m_dwStyle & CBRS_BORDER_BOTTOM) {
        CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
        CPen* old = dc.SelectObject(&shadow);
        dc.MoveTo(client.left, client.bottom - 1);
        dc.LineTo(client.right, client.bottom - 1);
        dc.SelectObject(old);
    }
    CDC strip;
    strip.CreateCompatibleDC(&dc);
    CBitmap* oldBitmap = m_bitmap.m_hObject ? strip.SelectObject(&m_bitmap) : nullptr;
    for (int i = 0; i < GetCount(); ++i) {
        if (!(m_buttons[static_cast<std::size_t>(i)].nStyle & TBBS_SEPARATOR)) DrawButton(dc, strip, i);
    }
    if (oldBitmap != nullptr) strip.SelectObject(oldBitmap);
}

void CToolBar::DrawButton(CDC& dc, CDC& strip, int nIndex) const {
    const Button& button = m_buttons[static_cast<std::size_t>(nIndex)];
    CRect rect;
    GetItemRect(nIndex, &rect);
    const bool sunk = (button.nStyle & (TBBS_PRESSED | TBBS_CHECKED)) != 0;
    dc.FrameRect(&rect, CBrush::FromHandle(HBRUSH(::GetStockObject(BLACK_BRUSH))));
    CRect face = rect;
    face.DeflateRect(1, 1);
    // Hatches are drawn over what is there: only their lines.
    int oldMode = dc.SetBkMode(TRANSPARENT);
    if ((button.nStyle & TBBS_CHECKED) && !(button.nStyle & TBBS_PRESSED)) {
        CBrush crossed(HS_DIAGCROSS, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        dc.FillRect(&face, &crossed);
    }
    CPen highlight(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen shadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    CPen* old = dc.SelectObject(sunk ? &shadow : &highlight);
    dc.MoveTo(face.left, face.bottom - 1);
    dc.LineTo(face.left, face.top);
    dc.LineTo(face.right, face.top);
    if (!sunk) {
        dc.SelectObject(&shadow);
        dc.MoveTo(face.right - 1, face.top + 1);
        dc.LineTo(face.right - 1, face.bottom - 1);
        dc.LineTo(face.left, face.bottom - 1);
    }
    dc.SelectObject(old);
    if (m_bitmap.m_hObject) DrawImage(dc, strip, nIndex, sunk);
    dc.SetBkMode(oldMode);
}

void CToolBar::DrawImage(CDC& dc, CDC& strip, int nIndex, bool sunk) const {
    const Button& button = m_buttons[static_cast<std::size_t>(nIndex)];
    CRect rect;
    GetItemRect(nIndex, &rect);
    const int shift = sunk ? 1 : 0;
    CRect image(CPoint(rect.left + (rect.Width() - kImageWidth) / 2 + shift, rect.top + (rect.Height() - kImageHeight) / 2 + shift),
                CSize(kImageWidth, kImageHeight));
    dc.BitBlt(image.left, image.top, kImageWidth, kImageHeight, &strip, button.iImage * kImageWidth, 0, SRCCOPY);
    if (button.nStyle & TBBS_DISABLED) {
        CBrush faded(HS_DIAGCROSS, ::GetSysColor(COLOR_BTNFACE));
        dc.FillRect(&image, &faded);
    }
}
