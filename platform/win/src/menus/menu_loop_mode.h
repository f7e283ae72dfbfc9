// A menu that is up, and the loop that runs while it is (internal): shared by a command chosen
// from a menu bar, by TrackPopupMenu, and by accelerators opening the menus of their command.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "menus/menu_table.h"

namespace layer::menus {

struct OpenMenu {
    HWND owner;
    HMENU top;                           // the bar, or the tracked pop-up
    bool tracked = false;                // shown by TrackPopupMenu
    std::optional<ItemPlace> highlight;  // the item the person is on
    bool ended = false;
    UINT command = 0;                    // posted to the owner when the menu closes; 0 for none
    // Worked by the person's mouse and keys (a menu bar taken by a click, Alt or F10): the bar's
    // title that is selected, and the pop-ups open in windows of their own, the title's first,
    // each further one opened from an item (`parent`) of the one before.
    struct ShownPopup {
        HMENU menu;
        HWND window;
        std::size_t parent = 0;
    };
    bool byPerson = false;
    bool system = false;  // the window's system menu, shown alone: its command is a WM_SYSCOMMAND
    std::size_t title = 0;
    std::vector<ShownPopup> shown;
    std::size_t inputsWorked = 0;  // key and mouse messages the menu has taken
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

// The menu showing its pop-up in the window, or null.
OpenMenu* MenuShowing(HWND popupWindow);

// Highlights the item at `place` and tells the owner (WM_MENUSELECT).
void Highlight(OpenMenu& menu, const ItemPlace& place);
// Highlights the pop-up item at `place` and tells the owner its pop-up opens (WM_INITMENUPOPUP).
void OpenPopup(OpenMenu& menu, const ItemPlace& place);
// Ends the menu with nothing chosen.
void Cancel(OpenMenu& menu);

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
// F1 on the highlighted item, pressed here (pressF1) or by the person already: the menu ends with
// nothing after the program's answer to the key (a hook, or its WM_ENTERIDLE handler).
void PressHelp(OpenMenu& menu, bool pressF1);
// Tells the owner the menu closed and posts the chosen command (WM_COMMAND, or WM_SYSCOMMAND for the
// system menu).
void Close(const OpenMenu& menu);

}  // namespace layer::menus
