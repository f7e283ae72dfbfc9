// Statics: text laid out left, centred or right ("&" underlines the next character unless
// SS_NOPREFIX; SS_LEFT, SS_CENTER and SS_RIGHT wrap words), an icon at the top left, or a filled
// or framed rectangle in the window frame, desktop or window colour.
#include "controls/paint_controls.h"
#include "paint/paint_common.h"
#include "win/controls.h"

namespace layer::paint {
namespace {

UINT TextFormat(DWORD style) {
    UINT prefix = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    switch (style & SS_TYPEMASK) {
        case SS_CENTER: return DT_CENTER | DT_WORDBREAK | prefix;
        case SS_RIGHT: return DT_RIGHT | DT_WORDBREAK | prefix;
        case SS_SIMPLE: case SS_LEFTNOWORDWRAP: return DT_LEFT | DT_SINGLELINE | prefix;
        default: return DT_LEFT | DT_WORDBREAK | prefix;
    }
}

// The colour of a rectangle or frame kind, or -1 for the kinds that show text or an icon.
int ShapeColour(DWORD kind) {
    switch (kind) {
        case SS_BLACKRECT: case SS_BLACKFRAME: return COLOR_WINDOWFRAME;
        case SS_GRAYRECT: case SS_GRAYFRAME: return COLOR_BACKGROUND;
        case SS_WHITERECT: case SS_WHITEFRAME: return COLOR_WINDOW;
        default: return -1;
    }
}

bool IsFrame(DWORD kind) { return kind == SS_BLACKFRAME || kind == SS_GRAYFRAME || kind == SS_WHITEFRAME; }

}  // namespace

void PaintStatic(HWND hwnd, HICON icon) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    const DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    const DWORD kind = style & SS_TYPEMASK;
    RECT client{};
    GetClientRect(hwnd, &client);
    HBRUSH background = ControlBrush(hwnd, dc, CTLCOLOR_STATIC);
    // A frame's inside shows the parent's colour, as everything around the shape and the text.
    FillRect(dc, &client, background);
    if (int colour = ShapeColour(kind); colour >= 0) {
        if (IsFrame(kind)) Outline(dc, client, colour);
        else Fill(dc, client, colour);
    } else if (kind == SS_ICON) {
        if (icon) DrawIcon(dc, 0, 0, icon);
    } else {
        HGDIOBJ oldFont = SelectObject(dc, ControlFont(hwnd));
        Text(dc, WindowText(hwnd), client, TextFormat(style), IsDrawnEnabled(hwnd));
        SelectObject(dc, oldFont);
    }
    EndPaint(hwnd, &ps);
}

}  // namespace layer::paint
