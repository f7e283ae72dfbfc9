/*
 * Works out positions by adding up item heights from the top index on each call, so nothing here
 * has to be updated when items, heights or the scroll position change. Every function takes the
 * items and geometry it measures with, and ItemHeight is the one place that chooses between the
 * shared height and an item's own.
 */
#include "controls/list_box/list_box_layout.h"

#include <algorithm>

namespace layer::controls {

int ItemHeight(const ListItems& items, const ListGeometry& geometry, int index) {
    if (geometry.variable && items.Has(index)) return items[index].height;
    return geometry.itemHeight;
}

// With top 2 and a height of 20, item 4 lies at 40 to 60 and item 0 at -40 to -20. Only one of the
// two loops runs.
RECT ItemRect(const ListItems& items, const ListGeometry& geometry, int top, int index) {
    int y = 0;
    for (int i = index; i < top; ++i) y -= ItemHeight(items, geometry, i);
    for (int i = top; i < index; ++i) y += ItemHeight(items, geometry, i);
    return RECT{0, y, geometry.clientWidth, y + ItemHeight(items, geometry, index)};
}

int ItemAtY(const ListItems& items, const ListGeometry& geometry, int top, int y) {
    if (y < 0) return -1;
    int bottom = 0;
    for (int i = std::max(top, 0); i < items.Count(); ++i) {
        bottom += ItemHeight(items, geometry, i);
        if (y < bottom) return i;
    }
    return -1;
}

int LastTop(const ListItems& items, const ListGeometry& geometry) {
    int top = items.Count();
    int used = 0;
    // Counts back from the end while whole items fit: 10 items of 30 in a height of 100 leave 3 on
    // the last page, so the top is 7.
    while (top > 0 && used + ItemHeight(items, geometry, top - 1) <= geometry.clientHeight) {
        used += ItemHeight(items, geometry, top - 1);
        --top;
    }
    // A last item taller than the client area stops the loop at once with top equal to the count;
    // this brings it back to the last item, and to 0 in an empty list.
    return std::min(top, std::max(items.Count() - 1, 0));
}

int PageRows(const ListItems& items, const ListGeometry& geometry, int top) {
    if (!geometry.variable) return std::max(1, geometry.clientHeight / std::max(1, geometry.itemHeight));
    int rows = 0;
    int used = 0;
    for (int i = std::max(top, 0); i < items.Count(); ++i) {
        used += ItemHeight(items, geometry, i);
        if (used > geometry.clientHeight) break;
        ++rows;
    }
    return std::max(rows, 1);
}

int TopShowing(const ListItems& items, const ListGeometry& geometry, int top, int index) {
    if (index < top) return index;
    int newTop = index;
    int used = ItemHeight(items, geometry, index);
    // Stops at the old top, so an item already fully shown causes no scrolling. From top 0, item 5
    // at height 30 in 100 takes items 4 and 3 along and gives 3.
    while (newTop > top && used + ItemHeight(items, geometry, newTop - 1) <= geometry.clientHeight) {
        used += ItemHeight(items, geometry, newTop - 1);
        --newTop;
    }
    return newTop;
}

}  // namespace layer::controls
