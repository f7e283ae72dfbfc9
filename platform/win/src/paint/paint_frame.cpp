// Frames and captions in the Windows 3.1 style: a black outline; a thick frame with a grey
// sizing band, a dialog frame with a band in the caption colour; the caption bar with the
// system-menu box at the left, minimize and maximize boxes at the right and the title centred;
// then the menu bar and the window's own scroll bars.
#include "paint/paint_frame.h"

#include "controls/scroll_bar/scroll_bar_paint.h"
#include "paint/paint_common.h"
#include "paint/paint_menu_bar.h"
#include "win/three_d_look.h"
#include "windows/window_manager.h"

namespace layer::paint {
namespace {

bool IsActive(const wm::Window& w) {
    if (!(w.style & WS_CHILD)) return w.self == GetActiveWindow();
    HWND focus = GetFocus();
    return focus && (focus == w.self || IsChild(w.self, focus));
}

bool HasDialogFrame(const wm::Window& w) {
    return !(w.style & WS_THICKFRAME) &&
           ((w.exStyle & WS_EX_DLGMODALFRAME) || (w.style & WS_CAPTION) == WS_DLGFRAME);
}

// The frame between the outline and the inside: `band` pixels of the colour, then an inner
// outline. Returns the rectangle inside it.
RECT PaintFrameBand(HDC dc, const RECT& outer, int band, int colour) {
    RECT r = Inset(outer, 1);
    for (int i = 0; i < band; ++i) Outline(dc, Inset(r, i), colour);
    RECT inner = Inset(r, band);
    Outline(dc, inner, COLOR_WINDOWFRAME);
    return Inset(inner, 1);
}

// The short marks across a sizing frame that show where its corners end.
void PaintSizingMarks(HDC dc, const RECT& outer, int thickness) {
    int mark = GetSystemMetrics(SM_CYCAPTION) + thickness - 1;
    COLORREF black = GetSysColor(COLOR_WINDOWFRAME);
    for (int x : {outer.left + mark, outer.right - mark - 1}) {
        Line(dc, x, outer.top, x, outer.top + thickness, black);
        Line(dc, x, outer.bottom - thickness, x, outer.bottom, black);
    }
    for (int y : {outer.top + mark, outer.bottom - mark - 1}) {
        Line(dc, outer.left, y, outer.left + thickness, y, black);
        Line(dc, outer.right - thickness, y, outer.right, y, black);
    }
}

// Draws the outline and frame; returns the rectangle inside them.
RECT PaintBorder(HDC dc, const wm::Window& w, const RECT& outer, bool active) {
    int thickness = 0;
    if (w.style & WS_THICKFRAME) thickness = GetSystemMetrics(SM_CXFRAME);
    else if (HasDialogFrame(w)) thickness = GetSystemMetrics(SM_CXDLGFRAME);
    else if (w.style & WS_BORDER) thickness = GetSystemMetrics(SM_CXBORDER);
    if (thickness == 0) return outer;
    if (thickness == 1 && HasThreeDLook(w.self)) {
        Bevel(dc, outer, 1, true);
        return Inset(outer, 1);
    }
    Outline(dc, outer, COLOR_WINDOWFRAME);
    if (thickness == 1) return Inset(outer, 1);
    if (!(w.style & WS_THICKFRAME))
        return PaintFrameBand(dc, outer, thickness - 2, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    RECT inside = PaintFrameBand(dc, outer, thickness - 2, active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER);
    PaintSizingMarks(dc, outer, thickness);
    return inside;
}

// A grey caption box between black lines: the system-menu box shows a bar, the others arrows.
void PaintCaptionBox(HDC dc, const RECT& box) {
    Fill(dc, box, COLOR_BTNFACE);
    Bevel(dc, box, 1, false);
}

void PaintSystemMenuBox(HDC dc, const RECT& box) {
    Fill(dc, box, COLOR_BTNFACE);
    int cx = box.left + Width(box) / 2, cy = box.top + Height(box) / 2;
    RECT bar{cx - 6, cy - 2, cx + 6, cy + 1};
    RECT shadow{bar.left + 1, bar.top + 1, bar.right + 1, bar.bottom + 1};
    Fill(dc, shadow, COLOR_BTNSHADOW);
    Fill(dc, bar, COLOR_BTNHIGHLIGHT);
    Outline(dc, bar, COLOR_WINDOWFRAME);
}

HFONT CaptionFont() {
    return CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
}

// The caption bar across `inside` from its top: SM_CYCAPTION - 1 rows, the last a black line.
void PaintCaption(HDC dc, const wm::Window& w, const RECT& inside, bool active) {
    int height = GetSystemMetrics(SM_CYCAPTION) - 1;
    RECT bar{inside.left, inside.top, inside.right, inside.top + height - 1};
    COLORREF black = GetSysColor(COLOR_WINDOWFRAME);
    Fill(dc, bar, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    Line(dc, bar.left, bar.bottom, bar.right, bar.bottom, black);
    RECT title = bar;
    const int box = Height(bar);
    if (w.style & WS_SYSMENU) {
        PaintSystemMenuBox(dc, RECT{bar.left, bar.top, bar.left + box, bar.bottom});
        Line(dc, bar.left + box, bar.top, bar.left + box, bar.bottom, black);
        title.left += box + 1;
    }
    struct Corner {
        DWORD style;
        bool up;
        bool down;
    };
    // From the right: the maximize (or restore) box, then the minimize box.
    const Corner corners[] = {{WS_MAXIMIZEBOX, true, w.zoomed}, {WS_MINIMIZEBOX, false, true}};
    for (const Corner& c : corners) {
        if (!(w.style & c.style)) continue;
        RECT r{title.right - box, bar.top, title.right, bar.bottom};
        PaintCaptionBox(dc, r);
        COLORREF arrow = GetSysColor(COLOR_BTNTEXT);
        if (c.up && c.down) {
            DrawArrow(dc, RECT{r.left, r.top, r.right, r.top + box / 2 + 1}, Arrow::Up, arrow);
            DrawArrow(dc, RECT{r.left, r.top + box / 2 - 1, r.right, r.bottom}, Arrow::Down, arrow);
        } else {
            DrawArrow(dc, r, c.up ? Arrow::Up : Arrow::Down, arrow);
        }
        Line(dc, r.left - 1, bar.top, r.left - 1, bar.bottom, black);
        title.right = r.left - 1;
    }
    HFONT font = CaptionFont();
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    Text(dc, w.text, title, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX, true);
    SelectObject(dc, oldFont);
    DeleteObject(font);
}

void PaintWindowScrollBars(HDC dc, const wm::Window& w) {
    RECT client = wm::ClientAreaInWindow(w);
    const int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
    HBRUSH track = GetSysColorBrush(COLOR_SCROLLBAR);
    // The bars overlap the frame's inner line by one pixel, as their outlines meet it.
    if (w.style & WS_VSCROLL) {
        const wm::ScrollState& s = w.scroll[SB_VERT];
        RECT bar{client.right - 1, client.top - 1, client.right + cx, client.bottom + 1};
        PaintScrollBar(dc, bar, ScrollBarLook{true, s.min, s.max, s.pos, true}, track);
    }
    if (w.style & WS_HSCROLL) {
        const wm::ScrollState& s = w.scroll[SB_HORZ];
        RECT bar{client.left - 1, client.bottom - 1, client.right + 1, client.bottom + cy};
        PaintScrollBar(dc, bar, ScrollBarLook{false, s.min, s.max, s.pos, true}, track);
    }
    if ((w.style & WS_VSCROLL) && (w.style & WS_HSCROLL))
        Fill(dc, RECT{client.right, client.bottom, client.right + cx, client.bottom + cy}, COLOR_BTNFACE);
}

}  // namespace

void PaintFrame(HWND hwnd) {
    if (wm::Window* w = wm::Find(hwnd)) PaintFrame(hwnd, IsActive(*w));
}

void PaintFrame(HWND hwnd, bool active) {
    wm::Window* w = wm::Find(hwnd);
    if (w == nullptr || w->iconic) return;
    const bool hasCaption = (w->style & WS_CAPTION) == WS_CAPTION;
    const bool hasMenu = !(w->style & WS_CHILD) && w->menu;
    const bool hasBars = (w->style & (WS_VSCROLL | WS_HSCROLL)) != 0;
    RECT outer{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    RECT client = wm::ClientAreaInWindow(*w);
    if (client.left == 0 && client.top == 0 && client.right == outer.right && client.bottom == outer.bottom)
        return;  // nothing outside the client area
    HDC dc = GetWindowDC(hwnd);
    RECT inside = PaintBorder(dc, *w, outer, active);
    if (hasCaption) PaintCaption(dc, *w, inside, active);
    if (hasMenu) {
        int top = client.top - GetSystemMetrics(SM_CYMENU);
        PaintMenuBar(dc, w->menu, RECT{client.left, top, client.right, client.top});
    }
    if (hasBars) PaintWindowScrollBars(dc, *w);
    ReleaseDC(hwnd, dc);
}

}  // namespace layer::paint
