// The window that shows an open pop-up menu over the screen (internal).
#pragma once

#include <optional>

#include "menus/menu_loop_mode.h"

namespace layer::menus {

// Shows the pop-up in a window of its own with its top-left corner at `at` (screen), kept in
// menu.popupWindow; the menu's highlight in that pop-up is drawn highlighted.
void ShowPopupWindow(OpenMenu& menu, HMENU popup, POINT at);
// Takes the pop-up's window away.
void ShutPopupWindow(OpenMenu& menu);
// Draws the window again after the highlight moved.
void RedrawPopupWindow(const OpenMenu& menu);
// The position of the item of the shown pop-up under a screen point, if any.
std::optional<std::size_t> PopupItemAt(const OpenMenu& menu, POINT screen);

}  // namespace layer::menus
