#include "controls/control_notify.h"

#include "win/message_queue.h"
#include "win/window.h"

namespace layer::controls {

void NotifyParent(HWND control, WORD code) {
    const HWND parent = GetParent(control);
    if (!parent) return;
    const auto id = static_cast<WORD>(GetDlgCtrlID(control));
    SendMessage(parent, WM_COMMAND, id, MAKELPARAM(HandleWord(control), code));
}

}  // namespace layer::controls
