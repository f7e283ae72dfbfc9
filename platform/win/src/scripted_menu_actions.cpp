// The scripted user's menu actions: choosing a command, and asking for help on one.
#include "menu_actions.h"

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

}  // namespace layer::script
