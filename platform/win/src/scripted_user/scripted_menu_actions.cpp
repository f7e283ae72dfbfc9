// The scripted user's menu actions: choosing a command, asking for help on one, and looking at one.
#include "menus/menu_actions.h"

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
    std::string failure = menus::LookAtCommand(window, commandId, state);
    if (failure.empty() && state == static_cast<UINT>(-1))
        failure = "the menu closed before reaching command " + std::to_string(commandId);
    return failure;
}

}  // namespace layer::script
