// Menu objects and how items are found in them (internal).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "win/menus.h"

namespace layer::menus {

// Flags an item keeps; the others (MF_BYPOSITION and the like) only say how a call names it.
constexpr UINT kItemFlags = MF_GRAYED | MF_DISABLED | MF_BITMAP | MF_CHECKED | MF_POPUP | MF_MENUBARBREAK |
                            MF_MENUBREAK | MF_HILITE | MF_OWNERDRAW | MF_USECHECKBITMAPS | MF_SEPARATOR | MF_HELP;
constexpr UINT kUnavailable = MF_GRAYED | MF_DISABLED;

struct MenuItem {
    std::string text;    // verbatim, with its "&" and "\t" parts
    UINT id = 0;         // command id; 0 for pop-up items
    UINT flags = 0;      // kItemFlags bits
    HMENU popup;         // with MF_POPUP
    ULONG_PTR data = 0;  // MF_BITMAP: the bitmap handle; MF_OWNERDRAW: the caller's item data
};

struct Menu {
    bool isPopup = false;  // made by CreatePopupMenu rather than CreateMenu
    std::vector<MenuItem> items;
};

Menu* Find(HMENU menu);
HMENU Add(std::unique_ptr<Menu> menu);
std::unique_ptr<Menu> Take(HMENU menu);

// Where an item is: the menu that holds it and its position there.
struct ItemPlace {
    HMENU menu;
    std::size_t position = 0;
};

// MF_BYPOSITION: the item at that position of the menu itself. MF_BYCOMMAND: the first command
// item with the id, searching pop-ups depth-first in order.
std::optional<ItemPlace> Locate(HMENU menu, UINT item, UINT flags);
MenuItem* ItemAt(const ItemPlace& place);
// The item Locate finds, or null.
MenuItem* ItemNamed(HMENU menu, UINT item, UINT flags);
// How a person reaches a command from `top`: the place of each pop-up item on the way, then the
// command's own place. Empty when the command is not there.
std::vector<ItemPlace> CommandPath(HMENU top, UINT commandId);

}  // namespace layer::menus
