// Menus built from a module's menu tables.
#include "menus/menu_table.h"
#include "win/resources.h"

namespace {

void AppendItems(HMENU menu, const std::vector<layer::MenuItemTemplate>& items) {
    for (const layer::MenuItemTemplate& item : items) {
        if (!item.items.empty() || (item.flags & MF_POPUP)) {
            HMENU popup = CreatePopupMenu();
            AppendItems(popup, item.items);
            AppendMenu(menu, item.flags | MF_POPUP, popup, item.text);
        } else {
            AppendMenu(menu, item.flags, item.id, item.text);
        }
    }
}

}  // namespace

HMENU LoadMenu(HINSTANCE instance, LPCSTR name) {
    const layer::MenuTemplate* found = layer::FindMenuTemplate(instance, name);
    if (found == nullptr) return NULL;
    HMENU menu = CreateMenu();
    AppendItems(menu, found->items);
    return menu;
}
