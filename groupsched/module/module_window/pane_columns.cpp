/*
 * Draws the header and the list lines of the request panes from one table of columns, so titles
 * and texts share the same x ranges. Both drawing functions go through DrawColumnText, which
 * resolves the open right edge against the width at hand.
 */
#include "groupsched/module/module_window/pane_columns.h"

#include <algorithm>

namespace {

RECT ColumnRect(const PaneColumn& column, int top, int bottom, int clientRight) {
    // With a client 500 wide, a column {350, kToRightEdge} spans 350 to 500, while {250, 350}
    // keeps its own edge.
    return {column.left, top, column.right == kToRightEdge ? clientRight : column.right, bottom};
}

void DrawLine(HDC dc, int x1, int y1, int x2, int y2, int stockPen) {
    HGDIOBJ old = SelectObject(dc, GetStockObject(stockPen));
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    SelectObject(dc, old);
}

void DrawColumnText(HDC dc, const PaneColumn& column, const char* text, int top, int bottom, int clientRight) {
    RECT rect = ColumnRect(column, top, bottom, clientRight);
    // DT_NOPREFIX draws an ampersand in a description as it stands, not as an underline.
    DrawText(dc, text, -1, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

void DrawPaneHeader(HDC dc, const RECT& client, int left, std::span<const PaneColumn> columns, HFONT font) {
    RECT strip{left, 0, client.right, kPaneHeaderBottom};
    FillRect(dc, &strip, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    const int right = strip.right - 1;
    const int bottom = strip.bottom - 1;
    DrawLine(dc, left, bottom, left, 0, WHITE_PEN);
    DrawLine(dc, left, 0, right, 0, WHITE_PEN);
    DrawLine(dc, right, 0, right, bottom, BLACK_PEN);
    // LineTo leaves out its end point, hence right + 1. For a client 300 wide, the black line on
    // the right stops above y = 17 and this one runs through x = 299, filling the corner.
    DrawLine(dc, left, bottom, right + 1, bottom, BLACK_PEN);

    HGDIOBJ oldFont = font ? SelectObject(dc, font) : HGDIOBJ();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    for (const PaneColumn& column : columns)
        DrawColumnText(dc, column, column.title, 0, kPaneHeaderBottom, client.right);
    if (font) SelectObject(dc, oldFont);
}

void DrawPaneLine(const DRAWITEMSTRUCT& item, std::span<const PaneColumn> columns, std::span<const char* const> texts,
                  HFONT font) {
    HDC dc = item.hDC;
    RECT line = item.rcItem;
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    // DrawFocusRect inverts pixels, so a second call at the same place removes the rectangle; a
    // focus change needs no other drawing.
    if (item.itemID == static_cast<UINT>(-1) || item.itemAction == ODA_FOCUS) {
        DrawFocusRect(dc, &line);
        return;
    }
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &line, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    HGDIOBJ oldFont = font ? SelectObject(dc, font) : HGDIOBJ();
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    // Surplus columns or texts are left out.
    const std::size_t count = std::min(columns.size(), texts.size());
    for (std::size_t i = 0; i < count; ++i) DrawColumnText(dc, columns[i], texts[i], line.top, line.bottom, line.right);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    if (font) SelectObject(dc, oldFont);
    // Not after a mere selection change: focus changes arrive as their own ODA_FOCUS action, and a
    // rectangle drawn here too could be inverted away by it.
    if (item.itemAction == ODA_DRAWENTIRE && focused) DrawFocusRect(dc, &line);
}
