// Helpers shared by the scripted user's action files (internal).
#pragma once

#include <string>

#include "win/scripted_user.h"

namespace layer::script {
// The control of the modal's window with this id (0: the window itself); sets failure when none.
HWND ControlOf(const ModalInfo& info, int controlId, std::string& failure);
void PressModifiers(unsigned modifiers);
void ReleaseModifiers(unsigned modifiers);
// True for an edit that hides what is typed into it.
bool IsPasswordField(HWND control);
}  // namespace layer::script
