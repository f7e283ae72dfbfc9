// The header strip and the lines of the module window's request panes: columns at fixed x
// positions, a raised grey header with their titles, and owner-drawn lines of column texts.
#pragma once

#include <span>

#include "win/windows.h"

struct PaneColumn {
    const char* title;
    int left;
    int right;  // kToRightEdge: up to the right edge
};

inline constexpr int kToRightEdge = -1;
// The header strip runs from the top of the pane to this y.
inline constexpr int kPaneHeaderBottom = 18;
inline constexpr int kPaneLineHeight = 18;

// The strip from x = left to the right of the client, 0 to kPaneHeaderBottom: light grey, white
// lines up its left and along its top, black down its right and along its bottom, the titles
// transparent, single line, vertically centred in their columns.
void DrawPaneHeader(HDC dc, const RECT& client, int left, std::span<const PaneColumn> columns, HFONT font);

// One owner-drawn line: a whole line or a selection change fills the line with the highlight or
// window colour and draws the texts (one per column) in the highlight-text or window-text colour,
// with the focus rectangle over a whole line that has the focus; a focus change alone toggles the
// focus rectangle. Nothing is drawn but the focus rectangle for an item id of -1.
void DrawPaneLine(const DRAWITEMSTRUCT& item, std::span<const PaneColumn> columns, std::span<const char* const> texts,
                  HFONT font);
