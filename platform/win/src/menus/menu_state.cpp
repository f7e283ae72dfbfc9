// Item states: enabled, greyed or disabled; checked; highlighted.
#include "menus/menu_table.h"
#include "win/window.h"

namespace {

// Replaces the item's `bits` with those of `state`; the previous bits, or -1 when there is no item.
BOOL SetStateBits(HMENU menu, UINT id, UINT state, UINT bits) {
    layer::menus::MenuItem* item = layer::menus::ItemNamed(menu, id, state);
    if (item == nullptr) return -1;
    UINT previous = item->flags & bits;
    item->flags = (item->flags & ~bits) | (state & bits);
    return static_cast<BOOL>(previous);
}

}  // namespace

BOOL EnableMenuItem(HMENU menu, UINT id, UINT enable) {
    return SetStateBits(menu, id, enable, layer::menus::kUnavailable);
}

BOOL CheckMenuItem(HMENU menu, UINT id, UINT check) { return SetStateBits(menu, id, check, MF_CHECKED); }

BOOL HiliteMenuItem(HWND hwnd, HMENU menu, UINT id, UINT hilite) {
    if (!IsWindow(hwnd)) return FALSE;
    return SetStateBits(menu, id, hilite, MF_HILITE) != -1;
}
