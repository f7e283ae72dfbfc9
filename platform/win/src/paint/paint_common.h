// Pieces the layer's own painting shares (internal): control colours and fonts, bevels, plain
// fills and lines, and text that greys when disabled.
#pragma once

#include <string>

#include "win/gdi.h"
#include "win/window.h"

namespace layer::paint {

// Asks the control's parent for its colours (WM_CTLCOLOR of the given kind), which sets the text
// and background colours of dc; returns the brush to fill with.
HBRUSH ControlBrush(HWND control, HDC dc, UINT kind);
// The control's own font, or the dialog font when it has none.
HFONT ControlFont(HWND control);
std::string WindowText(HWND hwnd);
bool IsDrawnEnabled(HWND hwnd);

void Fill(HDC dc, const RECT& r, int sysColour);
// A one-pixel outline of the rectangle in a system colour.
void Outline(HDC dc, const RECT& r, int sysColour);
// A horizontal or vertical run of pixels from (x1, y1) to (x2, y2), the end excluded.
void Line(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour);
// The raised edge of a button face inside r: `depth` pixels of highlight along the top and left,
// of shadow along the bottom and right. Sunken swaps them.
void Bevel(HDC dc, const RECT& r, int depth, bool sunken);

// Text in the current font: the text colour of dc, or COLOR_GRAYTEXT when disabled.
void Text(HDC dc, const std::string& text, RECT r, UINT format, bool enabled);
// The rectangle DrawText covers for a line of text laid out in r with format.
RECT TextBounds(HDC dc, const std::string& text, const RECT& r, UINT format);

// A filled triangle pointing up, down, left or right, centred in r.
enum class Arrow { Up, Down, Left, Right };
void DrawArrow(HDC dc, const RECT& r, Arrow direction, COLORREF colour);

inline int Width(const RECT& r) { return r.right - r.left; }
inline int Height(const RECT& r) { return r.bottom - r.top; }
inline RECT Inset(const RECT& r, int by) { return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by}; }

}  // namespace layer::paint
