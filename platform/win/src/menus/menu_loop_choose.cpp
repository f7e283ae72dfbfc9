// The scripted user's menu choices: a command from a window's menu bar, or an item of the pop-up
// menu that is being tracked.
#include <cstdio>

#include "menus/menu_actions.h"
#include "menus/menu_loop_mode.h"
#include "menus/menu_loop_person.h"
#include "win/message_queue.h"
#include "win/window.h"

namespace layer::menus {
namespace {

std::string WindowName(HWND hwnd) {
    char name[16];
    std::snprintf(name, sizeof name, "%04X", hwnd.value());
    return name;
}

void Act(OpenMenu& menu, bool help) {
    if (menu.ended) return;
    if (help)
        PressHelp(menu, true);
    else
        ChooseHighlighted(menu);
}

std::string ChooseInTrackedMenu(UINT commandId, bool help) {
    OpenMenu* menu = InnermostTracked();
    if (menu == nullptr) return "no pop-up menu is up";
    std::string failure = WalkTo(*menu, commandId);
    if (failure.empty()) Act(*menu, help);
    return failure;
}

// Opens the menu bar of the window (or of the active window when it has none) up to the command,
// does what `act` does there and closes the menu.
template <typename Act>
std::string OnMenuBar(HWND window, UINT commandId, const Act& act) {
    HWND owner = GetMenu(window) ? window : GetActiveWindow();
    HMENU bar = GetMenu(owner);
    if (!bar) return "window " + WindowName(owner) + " has no menu bar";
    if (!IsWindowEnabled(owner)) return "window " + WindowName(owner) + " is disabled: its menu bar does not open";
    if (CommandPath(bar, commandId).empty())
        return "menu command " + std::to_string(commandId) + " is not on the menu bar of window " + WindowName(owner);
    MenuUp up(owner, bar, false);
    SendMessage(owner, WM_INITMENU, bar.value(), 0);
    std::string failure = WalkTo(up.menu(), commandId);
    if (failure.empty()) act(up.menu());
    LeaveBar(up.menu());
    Close(up.menu());
    return failure;
}

}  // namespace

std::string ChooseCommand(const script::ModalInfo& info, UINT commandId, bool help) {
    if (info.kind == script::ModalKind::Menu) return ChooseInTrackedMenu(commandId, help);
    return OnMenuBar(info.window, commandId, [help](OpenMenu& menu) { Act(menu, help); });
}

std::string LookAtCommand(HWND window, UINT commandId, const std::function<std::string(HMENU bar)>& look) {
    std::string failure;
    std::string walked = OnMenuBar(window, commandId, [&](OpenMenu& menu) {
        failure = menu.ended ? "the menu closed before reaching command " + std::to_string(commandId) : look(menu.top);
        menu.ended = true;
    });
    return walked.empty() ? failure : walked;
}

}  // namespace layer::menus
