// The table of menu objects and the item searches.
#include "menus/menu_table.h"

#include "win/handle_table.h"
#include "win/layer.h"

namespace layer::menus {
namespace {

// Never destroyed, like every handle table of the layer: objects destroyed at process exit may
// still close or free their handles through it, and then find it whole.
HandleTable<HMENU, Menu>& Table() {
    static auto* table = new HandleTable<HMENU, Menu>;
    return *table;
}

const ResetPart reset{[] { Table().Clear(); }};

bool IsCommand(const MenuItem& item) { return !(item.flags & (MF_POPUP | MF_SEPARATOR)); }

// Appends the way to the command below `menu` to `path`; false (path unchanged) when it is not there.
bool FindCommand(HMENU menu, UINT commandId, std::vector<ItemPlace>& path, int depthLeft) {
    const Menu* m = Find(menu);
    if (m == nullptr || depthLeft == 0) return false;
    for (std::size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& item = m->items[i];
        path.push_back(ItemPlace{menu, i});
        if (IsCommand(item) && item.id == commandId) return true;
        if ((item.flags & MF_POPUP) && FindCommand(item.popup, commandId, path, depthLeft - 1)) return true;
        path.pop_back();
    }
    return false;
}

// Deeper than any real menu: stops a pop-up that was put inside itself from looping forever.
constexpr int kMaxDepth = 32;

}  // namespace

Menu* Find(HMENU menu) { return menu ? Table().Find(menu) : nullptr; }

HMENU Add(std::unique_ptr<Menu> menu) { return Table().Add(std::move(menu)); }

std::unique_ptr<Menu> Take(HMENU menu) { return Table().Take(menu); }

std::optional<ItemPlace> Locate(HMENU menu, UINT item, UINT flags) {
    const Menu* m = Find(menu);
    if (m == nullptr) return std::nullopt;
    if (flags & MF_BYPOSITION) {
        if (item >= m->items.size()) return std::nullopt;
        return ItemPlace{menu, item};
    }
    std::vector<ItemPlace> path = CommandPath(menu, item);
    if (path.empty()) return std::nullopt;
    return path.back();
}

MenuItem* ItemAt(const ItemPlace& place) {
    Menu* m = Find(place.menu);
    if (m == nullptr || place.position >= m->items.size()) return nullptr;
    return &m->items[place.position];
}

MenuItem* ItemNamed(HMENU menu, UINT item, UINT flags) {
    std::optional<ItemPlace> place = Locate(menu, item, flags);
    return place ? ItemAt(*place) : nullptr;
}

std::vector<ItemPlace> CommandPath(HMENU top, UINT commandId) {
    std::vector<ItemPlace> path;
    FindCommand(top, commandId, path, kMaxDepth);
    return path;
}

}  // namespace layer::menus
