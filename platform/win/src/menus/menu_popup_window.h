// The windows that show the open pop-up menus over the screen (internal).
#pragma once

#include <optional>

#include "menus/menu_loop_mode.h"

namespace layer::menus {

// Where a pop-up opens: below a title of the bar, or beside an item of the pop-up before.
struct PopupOpener {
    RECT rect;  // the title's or the item's, on the screen
    bool beside;
};
// Shows a pop-up in a window of its own, as the innermost of menu.shown, below or beside what
// opened it and inside the screen's edges: one that would run past the right edge moves left
// (beside an item: to the item's left side), one that would run past the bottom moves up (below a
// title: above it). `parent` is the item of the one before that opened it.
void ShowPopupWindow(OpenMenu& menu, HMENU popup, const PopupOpener& opener, std::size_t parent);
// Takes away the windows of menu.shown from `level` on.
void ShutPopupWindows(OpenMenu& menu, std::size_t level);
// Draws the windows again after the highlight moved.
void RedrawPopupWindows(const OpenMenu& menu);

// An item of a shown pop-up: its level in menu.shown and its position there.
struct PopupItem {
    std::size_t level;
    std::size_t position;
};
// The item under a screen point, the innermost pop-up first, if any.
std::optional<PopupItem> PopupItemAt(const OpenMenu& menu, POINT screen);
// Where an item of a shown pop-up lies on the screen.
RECT PopupItemRect(const OpenMenu& menu, const PopupItem& item);

}  // namespace layer::menus
