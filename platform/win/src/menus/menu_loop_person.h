// The menu bar worked by a person's mouse and keys (internal).
#pragma once

#include <optional>
#include <vector>

#include "menus/menu_loop_mode.h"

namespace layer::menus {

// The position of the menu-bar title of a top-level window under a screen point, if any.
std::optional<std::size_t> MenuBarTitleAt(HWND window, POINT screen);

// Runs the menu loop on the window's bar until the person chooses or closes: opened by a press
// at `click` on a title, by Alt with a title's mnemonic `letter`, or with only the bar selected
// (Alt alone, F10: letter 0).
void TrackMenuBar(HWND owner, std::optional<POINT> click, char letter);

// One step of the way to an item, taken as the mouse takes it: `path` runs from the bar's title to
// the item; at depth 0 the title's pop-up opens below it, further in a pop-up item's pop-up opens
// beside it, and the item at the end is highlighted. False when the menu no longer shows the
// pop-up that holds the step's item.
bool StepAlong(OpenMenu& menu, const std::vector<ItemPlace>& path, std::size_t depth);
// Takes away the menu's pop-up windows and the highlight of its title.
void LeaveBar(OpenMenu& menu);

// Runs the menu loop on the window's system menu, opened by Alt+Space below the caption's left end
// with its first item highlighted, until the person chooses or closes; the items the window's
// state does not allow (Restore of a window that is neither minimized nor maximized, say) are grey.
void TrackSystemMenu(HWND owner);

// A key or mouse message while the person works the menu.
void PersonInput(OpenMenu& menu, const MSG& msg);

// Alt and F10 as menu keys, for DefWindowProc: true when the key took the menu bar of the
// window's top-level window, or (Alt+Space) its system menu.
bool MenuKey(HWND window, UINT message, WPARAM key, LPARAM bits);

}  // namespace layer::menus
