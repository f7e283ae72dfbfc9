// The windows that show the open pop-up menus over the screen (internal).
#pragma once

#include <optional>

#include "menus/menu_loop_mode.h"

namespace layer::menus {

// Shows a pop-up in a window of its own with its top-left corner at `at` (screen), as the
// innermost of menu.shown; `parent` is the item of the one before that opened it.
void ShowPopupWindow(OpenMenu& menu, HMENU popup, POINT at, std::size_t parent);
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
