// Reading menus: sub-menus, item counts, ids, states and texts.
#include <algorithm>
#include <cstring>

#include "menus/menu_table.h"

using layer::menus::Find;
using layer::menus::ItemNamed;
using layer::menus::MenuItem;

namespace {

// Answers questions about menus without changing them. Item queries resolve the caller's position
// or id through ItemNamed and read the item it finds, so a missing menu and a missing item give
// the same failure result. ItemAtPosition rejects negative positions first, because the cast to
// UINT would turn them into huge ones.
const MenuItem* ItemAtPosition(HMENU menu, int position) {
    return position < 0 ? nullptr : ItemNamed(menu, static_cast<UINT>(position), MF_BYPOSITION);
}

}  // namespace

HMENU GetSubMenu(HMENU menu, int position) {
    const MenuItem* item = ItemAtPosition(menu, position);
    return (item != nullptr && (item->flags & MF_POPUP)) ? item->popup : NULL;
}

int GetMenuItemCount(HMENU menu) {
    const layer::menus::Menu* m = Find(menu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    const MenuItem* item = ItemAtPosition(menu, position);
    if (item == nullptr || (item->flags & MF_POPUP)) return static_cast<UINT>(-1);
    return item->id;
}

UINT GetMenuState(HMENU menu, UINT id, UINT flags) {
    const MenuItem* item = ItemNamed(menu, id, flags);
    if (item == nullptr) return static_cast<UINT>(-1);
    if (!(item->flags & MF_POPUP)) return item->flags;
    // A pop-up packs its item count above its low flag byte: three items put 0x03 in bits 8 to 15.
    // A stale pop-up handle counts as -1, which becomes 0 here.
    int count = std::max(GetMenuItemCount(item->popup), 0);
    return (static_cast<UINT>(count & 0xFF) << 8) | (item->flags & 0xFF);
}

int GetMenuString(HMENU menu, UINT id, LPSTR buffer, int size, UINT flags) {
    const MenuItem* item = ItemNamed(menu, id, flags);
    if (item == nullptr) return 0;
    if (buffer == nullptr || size <= 0) return static_cast<int>(item->text.size());
    // One byte is kept for the terminator: "Open" with size 3 gives "Op" and returns 2.
    std::size_t n = std::min(item->text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, item->text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}
