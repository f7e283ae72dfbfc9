// Where a list box's items lie (internal): items stack down from the top index in one column.
#pragma once

#include "controls/list_box/list_box_items.h"
#include "win/types.h"

namespace layer::controls {

struct ListGeometry {
    int clientWidth = 0;
    int clientHeight = 0;
    int itemHeight = 1;     // every item's height, unless variable
    bool variable = false;  // each item keeps its own height
};

int ItemHeight(const ListItems& items, const ListGeometry& geometry, int index);
// The item's rectangle in client coordinates when `top` is the first item shown (items above it
// lie at negative y).
RECT ItemRect(const ListItems& items, const ListGeometry& geometry, int top, int index);
// The item at client height y, or -1 above the top item or below the last.
int ItemAtY(const ListItems& items, const ListGeometry& geometry, int top, int y);
// The largest top index: the remaining items fill the client area, and the last item is always
// reachable.
int LastTop(const ListItems& items, const ListGeometry& geometry);
// The number of rows a page holds, at least 1: client height / item height, or for variable
// heights the items fully shown from `top`.
int PageRows(const ListItems& items, const ListGeometry& geometry, int top);
// The top index closest to `top` at which the item is fully shown (or at the top, when it is
// taller than the client area).
int TopShowing(const ListItems& items, const ListGeometry& geometry, int top, int index);

}  // namespace layer::controls
