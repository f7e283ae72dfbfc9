// The scripted user's menu actions: choosing a command, asking for help on one, and looking at one
// or at the screen while the menu is open at it.
#include "menus/menu_actions.h"
#include "win/menus.h"

namespace layer::script {

Action PickMenuItem(UINT commandId) {
    return Do("choose menu command " + std::to_string(commandId), [=](const ModalInfo& info) {
        return menus::ChooseCommand(info, commandId, false);
    });
}

Action MenuItemHelp(UINT commandId) {
    return Do("help on menu command " + std::to_string(commandId), [=](const ModalInfo& info) {
        return menus::ChooseCommand(info, commandId, true);
    });
}

std::string SeeMenuCommand(HWND window, UINT commandId, UINT& state) {
    state = static_cast<UINT>(-1);
    return menus::LookAtCommand(window, commandId, [&](HMENU bar) {
        state = GetMenuState(bar, commandId, MF_BYCOMMAND);
        return std::string();
    });
}

std::string WhileMenuOpenAt(HWND window, UINT commandId, const std::function<std::string()>& look) {
    return menus::LookAtCommand(window, commandId, [&](HMENU) { return look(); });
}

}  // namespace layer::script
