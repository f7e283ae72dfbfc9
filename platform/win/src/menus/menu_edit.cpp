// Making and destroying menus, and adding, changing and taking away their items.
#include <algorithm>
#include <memory>

#include "menus/menu_table.h"

using layer::menus::Find;
using layer::menus::ItemPlace;
using layer::menus::Menu;
using layer::menus::MenuItem;

namespace {

HMENU Make(bool isPopup) {
    auto menu = std::make_unique<Menu>();
    menu->isPopup = isPopup;
    return layer::menus::Add(std::move(menu));
}

// The item that the flags, id (or pop-up handle) and new-item argument describe; nothing for a
// pop-up that is not a live menu.
std::optional<MenuItem> Describe(UINT flags, UINT idOrPopup, LPCSTR newItem) {
    MenuItem item;
    item.flags = flags & layer::menus::kItemFlags;
    if (item.flags & MF_SEPARATOR) return item;
    if (item.flags & MF_POPUP) {
        item.popup = HMENU::FromValue(LOWORD(idOrPopup));
        if (Find(item.popup) == nullptr) return std::nullopt;
    } else {
        item.id = idOrPopup;
    }
    if (item.flags & (MF_BITMAP | MF_OWNERDRAW))
        item.data = reinterpret_cast<ULONG_PTR>(newItem);
    else
        item.text = newItem ? newItem : "";
    return item;
}

// Where an insertion goes: before the named item, or at the end for a position past it.
std::optional<ItemPlace> InsertionPlace(HMENU menu, UINT position, UINT flags) {
    if (flags & MF_BYPOSITION) {
        Menu* m = Find(menu);
        if (m == nullptr) return std::nullopt;
        return ItemPlace{menu, std::min<std::size_t>(position, m->items.size())};
    }
    return layer::menus::Locate(menu, position, flags);
}

// Takes the item out of its menu and hands back the pop-up it held, if any.
std::optional<HMENU> TakeItem(HMENU menu, UINT position, UINT flags) {
    std::optional<ItemPlace> place = layer::menus::Locate(menu, position, flags);
    if (!place) return std::nullopt;
    Menu* holder = Find(place->menu);
    HMENU popup = holder->items[place->position].popup;
    holder->items.erase(holder->items.begin() + static_cast<std::ptrdiff_t>(place->position));
    return popup;
}

}  // namespace

HMENU CreateMenu() { return Make(false); }

HMENU CreatePopupMenu() { return Make(true); }

BOOL DestroyMenu(HMENU menu) {
    std::unique_ptr<Menu> taken = layer::menus::Take(menu);
    if (!taken) return FALSE;
    for (const MenuItem& item : taken->items)
        if (item.flags & MF_POPUP) DestroyMenu(item.popup);
    return TRUE;
}

BOOL IsMenu(HMENU menu) { return Find(menu) != nullptr; }

BOOL AppendMenu(HMENU menu, UINT flags, UINT id, LPCSTR newItem) {
    return InsertMenu(menu, static_cast<UINT>(-1), flags | MF_BYPOSITION, id, newItem);
}

BOOL AppendMenu(HMENU menu, UINT flags, HMENU popup, LPCSTR newItem) {
    return AppendMenu(menu, flags, popup.value(), newItem);
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR newItem) {
    std::optional<ItemPlace> place = InsertionPlace(menu, position, flags);
    std::optional<MenuItem> item = Describe(flags, id, newItem);
    if (!place || !item) return FALSE;
    Menu* holder = Find(place->menu);
    holder->items.insert(holder->items.begin() + static_cast<std::ptrdiff_t>(place->position), *item);
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, HMENU popup, LPCSTR newItem) {
    return InsertMenu(menu, position, flags, popup.value(), newItem);
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR newItem) {
    std::optional<ItemPlace> place = layer::menus::Locate(menu, position, flags);
    std::optional<MenuItem> item = Describe(flags, id, newItem);
    if (!place || !item) return FALSE;
    MenuItem& kept = *layer::menus::ItemAt(*place);
    HMENU oldPopup = kept.popup;
    kept = *item;
    if (oldPopup && oldPopup != kept.popup) DestroyMenu(oldPopup);
    return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, HMENU popup, LPCSTR newItem) {
    return ModifyMenu(menu, position, flags, popup.value(), newItem);
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    std::optional<HMENU> popup = TakeItem(menu, position, flags);
    if (!popup) return FALSE;
    if (*popup) DestroyMenu(*popup);
    return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) { return TakeItem(menu, position, flags).has_value(); }
