// A menu that is up, and the loop that runs while it is (internal): shared by a command chosen
// from a menu bar, by TrackPopupMenu, and by accelerators opening the menus of their command.
#pragma once

#include <optional>
#include <string>

#include "menus/menu_table.h"

namespace layer::menus {

struct OpenMenu {
    HWND owner;
    HMENU top;                           // the bar, or the tracked pop-up
    bool tracked = false;                // shown by TrackPopupMenu
    std::optional<ItemPlace> highlight;  // the item the person is on
    bool ended = false;
    UINT command = 0;                    // posted to the owner when the menu closes; 0 for none
};

// Makes a menu the innermost one that is up, for as long as this object lives.
class MenuUp {
public:
    MenuUp(HWND owner, HMENU top, bool tracked);
    ~MenuUp();
    MenuUp(const MenuUp&) = delete;
    MenuUp& operator=(const MenuUp&) = delete;
    OpenMenu& menu() { return menu_; }

private:
    OpenMenu menu_;
};

// The innermost tracked pop-up menu that is up, or null.
OpenMenu* InnermostTracked();

// WM_INITMENUPOPUP for the pop-up of the item at `place`.
void SendInitMenuPopup(HWND owner, const ItemPlace& place);

// One idle turn of the menu loop: the queued messages, then WM_ENTERIDLE(MSGF_MENU) to the owner,
// then what that queued. Stops early when the menu ends.
void Idle(OpenMenu& menu);
// Moves through the menus to the command as a person would, opening each pop-up on the way and
// idling after each step, and highlights it. "" when it got there or the menu ended on the way.
std::string WalkTo(OpenMenu& menu, UINT commandId);
// Chooses the highlighted item: a command ends the menu with it, a greyed or disabled one ends
// the menu with nothing.
void ChooseHighlighted(OpenMenu& menu);
// Presses F1 on the highlighted item; the menu ends with nothing unless the program's answer to
// the key (a hook, or its WM_ENTERIDLE handler) ended it.
void PressHelp(OpenMenu& menu);
// Tells the owner the menu closed and posts the chosen command.
void Close(const OpenMenu& menu);

}  // namespace layer::menus
