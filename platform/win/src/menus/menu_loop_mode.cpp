// The loop of a menu that is up: messages through the MSGF_MENU filter, keys and mouse buttons
// working the menu, idle notices, and the person's moves through it.
#include <algorithm>
#include <vector>

#include "menus/menu_loop_mode.h"
#include "menus/menu_loop_person.h"
#include "system/recorder_internal.h"
#include "win/input.h"
#include "win/layer.h"
#include "win/message_queue.h"
#include "win/window.h"

namespace layer::menus {
namespace {

std::vector<OpenMenu*>& MenusUp() {
    static std::vector<OpenMenu*> menus;
    return menus;
}

const ResetPart reset{[] { MenusUp().clear(); }};

void Record(const OpenMenu& menu, const char* outcome, const MenuItem* item) {
    RecordedEvent e;
    e.kind = "menu";
    e.window = menu.owner;
    e.caption = outcome;
    if (item != nullptr) {
        e.text = item->text;
        e.flags = item->flags;
        e.value = item->id;
    }
    record::Add(std::move(e));
}

LPARAM SelectFlags(const MenuItem& item, HMENU holder, UINT extra) {
    return MAKELPARAM(static_cast<WORD>(item.flags | extra | MF_HILITE | MF_MOUSESELECT), holder.value());
}

bool IsKey(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }
bool IsMouse(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }
bool IsButtonDown(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_LBUTTONDBLCLK ||
           message == WM_RBUTTONDBLCLK;
}

// Keys and mouse input belong to the menu while it is up.
void WorkMenu(OpenMenu& menu, const MSG& msg) {
    if (menu.byPerson) {
        ++menu.inputsWorked;
        PersonInput(menu, msg);
        return;
    }
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
        if (msg.wParam == VK_RETURN) ChooseHighlighted(menu);
        if (msg.wParam == VK_ESCAPE) Cancel(menu);
    } else if (IsButtonDown(msg.message)) {
        Cancel(menu);
    }
}

void TellIdle(const OpenMenu& menu) { SendMessage(menu.owner, WM_ENTERIDLE, MSGF_MENU, menu.owner.value()); }

void RunQueued(OpenMenu& menu) {
    MSG msg;
    while (!menu.ended && PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // The quit is the program's, not the menu's: the menu closes and the quit stays queued.
            PostQuitMessage(static_cast<int>(msg.wParam));
            menu.ended = true;
            break;
        }
        if (CallMsgFilter(&msg, MSGF_MENU)) continue;
        if (IsKey(msg.message) || IsMouse(msg.message))
            WorkMenu(menu, msg);
        else
            DispatchMessage(&msg);
    }
    if (!IsWindow(menu.owner)) menu.ended = true;
}

}  // namespace

void Highlight(OpenMenu& menu, const ItemPlace& place) {
    menu.highlight = place;
    const MenuItem& item = *ItemAt(place);
    if (item.flags & MF_POPUP)
        SendMessage(menu.owner, WM_MENUSELECT, item.popup.value(), SelectFlags(item, place.menu, MF_POPUP));
    else
        SendMessage(menu.owner, WM_MENUSELECT, item.id, SelectFlags(item, place.menu, 0));
}

void OpenPopup(OpenMenu& menu, const ItemPlace& place) {
    Highlight(menu, place);
    SendInitMenuPopup(menu.owner, place);
}

void Cancel(OpenMenu& menu) {
    Record(menu, "cancelled", nullptr);
    menu.ended = true;
}

MenuUp::MenuUp(HWND owner, HMENU top, bool tracked) {
    menu_.owner = owner;
    menu_.top = top;
    menu_.tracked = tracked;
    MenusUp().push_back(&menu_);
}

MenuUp::~MenuUp() {
    auto& menus = MenusUp();
    menus.erase(std::remove(menus.begin(), menus.end(), &menu_), menus.end());
}

OpenMenu* InnermostTracked() {
    auto& menus = MenusUp();
    auto it = std::find_if(menus.rbegin(), menus.rend(), [](const OpenMenu* m) { return m->tracked && !m->ended; });
    return it == menus.rend() ? nullptr : *it;
}

OpenMenu* MenuShowing(HWND popupWindow) {
    auto& menus = MenusUp();
    auto shows = [&](const OpenMenu* m) {
        return std::any_of(m->shown.begin(), m->shown.end(),
                           [&](const OpenMenu::ShownPopup& p) { return p.window == popupWindow; });
    };
    auto it = std::find_if(menus.begin(), menus.end(), shows);
    return it == menus.end() ? nullptr : *it;
}

void SendInitMenuPopup(HWND owner, const ItemPlace& place) {
    const MenuItem* item = ItemAt(place);
    if (item == nullptr || !(item->flags & MF_POPUP)) return;
    SendMessage(owner, WM_INITMENUPOPUP, item->popup.value(), MAKELPARAM(static_cast<WORD>(place.position), FALSE));
}

void Idle(OpenMenu& menu) {
    RunQueued(menu);
    if (menu.ended) return;
    TellIdle(menu);
    RunQueued(menu);
}

std::string WalkTo(OpenMenu& menu, UINT commandId) {
    // The way is looked up again after every step: the handlers of the pop-ups opened may have
    // changed the menus. On a menu bar each step is the person's own, so the pop-ups show in
    // their windows as they open; a tracked pop-up is walked without them.
    for (std::size_t depth = 0; !menu.ended; ++depth) {
        std::vector<ItemPlace> path = CommandPath(menu.top, commandId);
        if (path.empty()) return "menu command " + std::to_string(commandId) + " is not in the menu";
        const bool last = depth + 1 >= path.size();
        if (!menu.tracked) {
            if (!StepAlong(menu, path, std::min(depth, path.size() - 1)))
                return "the pop-up holding menu command " + std::to_string(commandId) + " closed on the way";
        } else if (last) {
            Highlight(menu, path.back());
        } else {
            OpenPopup(menu, path[depth]);
        }
        Idle(menu);
        if (last) break;
    }
    return "";
}

void ChooseHighlighted(OpenMenu& menu) {
    const MenuItem* item = menu.highlight ? ItemAt(*menu.highlight) : nullptr;
    if (item == nullptr || (item->flags & (MF_POPUP | MF_SEPARATOR))) return;
    menu.ended = true;
    if (item->flags & kUnavailable) {
        Record(menu, "greyed", item);
        return;
    }
    Record(menu, "chosen", item);
    menu.command = item->id;
}

void PressHelp(OpenMenu& menu, bool pressF1) {
    Record(menu, "help", menu.highlight ? ItemAt(*menu.highlight) : nullptr);
    // F1 stays down through an idle turn, so that a program reading GetKeyState(VK_F1) in its
    // WM_ENTERIDLE handler sees it pressed.
    // The person's F1 is down already; its key-up may be queued behind it, so the owner hears of
    // the idle menu before anything else is taken.
    if (pressF1) {
        layer::input::KeyDown(VK_F1);
        Idle(menu);
        layer::input::KeyUp(VK_F1);
    } else {
        TellIdle(menu);
    }
    RunQueued(menu);
    menu.ended = true;
}

void Close(const OpenMenu& menu) {
    if (!IsWindow(menu.owner)) return;
    SendMessage(menu.owner, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
    if (menu.command) PostMessage(menu.owner, menu.system ? WM_SYSCOMMAND : WM_COMMAND, menu.command, 0);
}

}  // namespace layer::menus
