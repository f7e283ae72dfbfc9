// The one way the program's owner-drawn lists draw an item: the item's colours, its name after
// room for a small picture, the picture, and the focus frame.
#pragma once

#include "win/windows.h"

struct OwnerDrawnItem {
    const char* text;  // the item's name ("" for none)
    WORD bitmapId;     // the small picture, 0 for none
    int textTop;       // the name's offset below the item's top edge
};

// The height of a member list's row: the 12-pixel picture two pixels in from the row's edges, so
// that neither the next row nor the focus frame covers any of it.
constexpr int kOwnerDrawnRowHeight = 16;

// Names longer than the site's 32-byte fields are neither drawn nor used.
constexpr int kLongestListName = 32;

void DrawOwnerDrawnItem(const DRAWITEMSTRUCT& draw, const OwnerDrawnItem& item);
