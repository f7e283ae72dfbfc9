// Pieces the layer's own painting shares.
#include "paint/paint_common.h"

#include <algorithm>

#include "win/message_queue.h"

namespace layer::paint {

// Shared drawing helpers of two kinds: some ask a control, by messages and window calls, for its
// brush, font, text and enabled state, and the rest draw on the context they are given. Line is
// the base of Bevel and DrawArrow, and its excluded end decides their coordinates. Line and Text
// put back the pen, text colour and background mode they change, but ControlBrush leaves in dc
// whatever colours the WM_CTLCOLOR answer set there.
HBRUSH ControlBrush(HWND control, HDC dc, UINT kind) {
    HWND parent = GetParent(control);
    LPARAM which = MAKELPARAM(HandleWord(control), static_cast<WORD>(kind));
    LRESULT brush = parent ? SendMessage(parent, WM_CTLCOLOR, HandleWord(dc), which)
                           : DefWindowProc(control, WM_CTLCOLOR, HandleWord(dc), which);
    // A parent that answers 0 gives no brush, so the control's default handling chooses one
    // instead.
    if (brush == 0) brush = DefWindowProc(control, WM_CTLCOLOR, HandleWord(dc), which);
    return HandleFromWord<HBRUSH>(static_cast<WORD>(brush));
}

HFONT ControlFont(HWND control) {
    HFONT font = HandleFromWord<HFONT>(static_cast<WORD>(SendMessage(control, WM_GETFONT, 0, 0)));
    return font ? font : layer::DialogFont();
}

std::string WindowText(HWND hwnd) {
    // The extra character is room for the terminating null; the resize below cuts the string to
    // the count really copied.
    std::string text(static_cast<std::size_t>(std::max(0, GetWindowTextLength(hwnd))) + 1, '\0');
    text.resize(static_cast<std::size_t>(std::max(0, GetWindowText(hwnd, text.data(), static_cast<int>(text.size())))));
    return text;
}

bool IsDrawnEnabled(HWND hwnd) { return IsWindowEnabled(hwnd) != FALSE; }

void Fill(HDC dc, const RECT& r, int sysColour) { FillRect(dc, &r, GetSysColorBrush(sysColour)); }

void Outline(HDC dc, const RECT& r, int sysColour) { FrameRect(dc, &r, GetSysColorBrush(sysColour)); }

void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveTo(dc, x1, y1);
    LineTo(dc, x2, y2);
    // The pen must leave the context before it is deleted, as GDI objects may not be deleted while
    // selected.
    SelectObject(dc, old);
    DeleteObject(pen);
}

void Bevel(HDC dc, const RECT& r, int depth, bool sunken) {
    COLORREF light = GetSysColor(sunken ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT);
    COLORREF dark = GetSysColor(sunken ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW);
    // Each turn draws one ring, a pixel further in. The dark lines come last, so they own the
    // shared corners: in a 10 by 10 rectangle at the origin, (9, 0) and (0, 9) end up dark.
    for (int i = 0; i < depth; ++i) {
        Line(dc, r.left + i, r.top + i, r.right - i, r.top + i, light);
        Line(dc, r.left + i, r.top + i, r.left + i, r.bottom - i, light);
        Line(dc, r.left + i, r.bottom - 1 - i, r.right - i, r.bottom - 1 - i, dark);
        Line(dc, r.right - 1 - i, r.top + i, r.right - 1 - i, r.bottom - i, dark);
    }
}

void Text(HDC dc, const std::string& text, RECT r, UINT format, bool enabled) {
    // When enabled the colour is only read, so the restore at the end is right in both cases.
    COLORREF old = enabled ? GetTextColor(dc) : SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    int mode = SetBkMode(dc, TRANSPARENT);
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
    SetBkMode(dc, mode);
    SetTextColor(dc, old);
}

RECT TextBounds(HDC dc, const std::string& text, const RECT& r, UINT format) {
    RECT measured = r;
    // DT_CALCRECT measures without drawing. Only the size is used; the alignment is worked out
    // below: a 40 by 12 text centred both ways in a 100 by 20 rectangle at the origin gives 30, 4,
    // 70, 16.
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &measured, (format & ~DT_VCENTER) | DT_CALCRECT);
    int width = Width(measured), height = Height(measured);
    RECT out{r.left, r.top, r.left + width, r.top + height};
    if (format & DT_CENTER) out.left = r.left + (Width(r) - width) / 2;
    else if (format & DT_RIGHT) out.left = r.right - width;
    if (format & DT_VCENTER) out.top = r.top + (Height(r) - height) / 2;
    out.right = out.left + width;
    out.bottom = out.top + height;
    return out;
}

void DrawArrow(HDC dc, const RECT& r, Arrow direction, COLORREF colour) {
    // Rows (or columns) of a triangle four pixels tall and seven wide at its base.
    const int size = 4;
    int cx = r.left + Width(r) / 2, cy = r.top + Height(r) / 2;
    for (int i = 0; i < size; ++i) {
        // The run is 2 * half + 1 pixels, from 1 at the tip to 7 at the base; the + 1 below makes
        // up for Line's excluded end. With cy = 8, Up fills rows 6 to 9 downwards and Down fills
        // the same rows upwards.
        int half = i;
        switch (direction) {
            case Arrow::Up: Line(dc, cx - half, cy - 2 + i, cx + half + 1, cy - 2 + i, colour); break;
            case Arrow::Down: Line(dc, cx - half, cy + 1 - i, cx + half + 1, cy + 1 - i, colour); break;
            case Arrow::Left: Line(dc, cx - 2 + i, cy - half, cx - 2 + i, cy + half + 1, colour); break;
            case Arrow::Right: Line(dc, cx + 1 - i, cy - half, cx + 1 - i, cy + half + 1, colour); break;
        }
    }
}

}  // namespace layer::paint
