// What the scripted user's menu actions do (internal; implemented by the menus part).
#pragma once

#include <functional>
#include <string>

#include "win/scripted_user.h"

namespace layer::menus {

// Chooses a command as a person would. Inside a tracked pop-up menu (info.kind == Menu) it picks
// the item and ends the menu loop. Otherwise it opens, on the menu bar of info.window (or of the
// active window when info.window has none), the pop-up that holds the command, with the messages
// the system sends on the way (WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT, WM_ENTERIDLE with
// MSGF_MENU and the MSGF_MENU filter hook), and then posts its WM_COMMAND unless it is greyed or
// disabled. With help set, F1 is pressed on the highlighted item instead (through the filter hook)
// and the menu closes without a command. Returns "" or a failure text (no such command).
std::string ChooseCommand(const script::ModalInfo& info, UINT commandId, bool help);
// Opens the menu bar of the window to the command in the same way, calls `look` while the menu is
// open at it (its pop-ups shown, the command highlighted) and closes the menu with nothing
// chosen. Returns a failure text of the way, or when the menu closed before it reached the
// command, or look's own.
std::string LookAtCommand(HWND window, UINT commandId, const std::function<std::string(HMENU bar)>& look);

}  // namespace layer::menus
