// Scroll bars in the plain style: black-outlined boxes with arrows, a grey track and the thumb.
#include "controls/scroll_bar/scroll_bar_paint.h"

#include "controls/paint_controls.h"
#include "controls/scroll_bar/scroll_bar_layout.h"
#include "paint/paint_common.h"
#include "win/controls.h"

namespace layer::paint {
namespace {

// A raised grey box with a black outline: an arrow box or the thumb.
void RaisedBox(HDC dc, const RECT& r) {
    if (Width(r) <= 0 || Height(r) <= 0) return;
    Fill(dc, r, COLOR_BTNFACE);
    Outline(dc, r, COLOR_WINDOWFRAME);
    Bevel(dc, Inset(r, 1), 1, false);
}

}  // namespace

void PaintScrollBar(HDC dc, const RECT& bar, const ScrollBarLook& look, HBRUSH track) {
    int length = look.vertical ? Height(bar) : Width(bar);
    controls::ScrollBarLayout layout = controls::LayOutScrollBar(length, look.vertical, look.min, look.max, look.pos);
    // A part of the bar from offset a to b along its length.
    auto part = [&](int a, int b) {
        return look.vertical ? RECT{bar.left, bar.top + a, bar.right, bar.top + b}
                             : RECT{bar.left + a, bar.top, bar.left + b, bar.bottom};
    };
    RECT trackRect = part(layout.trackStart(), layout.trackEnd());
    FillRect(dc, &trackRect, track);
    Outline(dc, part(0, length), COLOR_WINDOWFRAME);
    COLORREF arrow = GetSysColor(look.enabled && look.max > look.min ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    RECT back = part(0, layout.arrow), forward = part(layout.trackEnd(), length);
    RaisedBox(dc, back);
    RaisedBox(dc, forward);
    DrawArrow(dc, back, look.vertical ? Arrow::Up : Arrow::Left, arrow);
    DrawArrow(dc, forward, look.vertical ? Arrow::Down : Arrow::Right, arrow);
    if (layout.thumb > 0 && look.enabled) RaisedBox(dc, part(layout.thumbStart, layout.thumbStart + layout.thumb));
}

void PaintScrollBarControl(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client{};
    GetClientRect(hwnd, &client);
    ScrollBarLook look;
    look.vertical = (GetWindowLong(hwnd, GWL_STYLE) & SBS_VERT) != 0;
    GetScrollRange(hwnd, SB_CTL, &look.min, &look.max);
    look.pos = GetScrollPos(hwnd, SB_CTL);
    look.enabled = IsDrawnEnabled(hwnd);
    PaintScrollBar(dc, client, look, ControlBrush(hwnd, dc, CTLCOLOR_SCROLLBAR));
    EndPaint(hwnd, &ps);
}

}  // namespace layer::paint
