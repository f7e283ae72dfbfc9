// The menu bar worked by a person's mouse and keys (internal).
#pragma once

#include <optional>

#include "menus/menu_loop_mode.h"

namespace layer::menus {

// The position of the menu-bar title of a top-level window under a screen point, if any.
std::optional<std::size_t> MenuBarTitleAt(HWND window, POINT screen);

// Runs the menu loop on the window's bar until the person chooses or closes: opened by a press
// at `click` on a title, by Alt with a title's mnemonic `letter`, or with only the bar selected
// (Alt alone, F10: letter 0).
void TrackMenuBar(HWND owner, std::optional<POINT> click, char letter);

// A key or mouse message while the person works the menu.
void PersonInput(OpenMenu& menu, const MSG& msg);

// Alt and F10 as menu keys, for DefWindowProc: true when the key took the menu bar of the
// window's top-level window.
bool MenuKey(HWND window, UINT message, WPARAM key, LPARAM bits);

}  // namespace layer::menus
