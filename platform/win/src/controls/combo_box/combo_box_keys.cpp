// The keys of a combo box, whether they reach the combo itself (a drop-down list) or its edit:
// F4 and Alt+Down/Up open and close the list, Enter and Esc close a dropped one, and the list's
// movement keys (for an edit only Up, Down, Page Up and Page Down) move the selection.
#include "controls/combo_box/combo_box.h"
#include "controls/control_notify.h"
#include "win/list_controls.h"
#include "win/message_queue.h"

namespace layer::controls {
namespace {

bool MovesSelection(const ComboState& s, UINT key) {
    switch (key) {
        case VK_UP: case VK_DOWN: case VK_PRIOR: case VK_NEXT: return true;
        case VK_HOME: case VK_END: case VK_LEFT: case VK_RIGHT: return !s.edit;
        default: return false;
    }
}

}  // namespace

bool ComboKey(ComboState& s, UINT key, bool alt) {
    alt = alt || GetKeyState(VK_MENU) < 0;
    if (DropsDown(s) && (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP)))) {
        if (s.dropped)
            CloseUp(s, true);
        else
            Drop(s);
        return true;
    }
    if (s.dropped && (key == VK_RETURN || key == VK_ESCAPE)) {
        CloseUp(s, key == VK_RETURN);
        return true;
    }
    if (!MovesSelection(s, key)) return false;
    ChangeSelectionThroughList(s, WM_KEYDOWN, key);
    return true;
}

void ChangeSelectionThroughList(ComboState& s, UINT message, WPARAM wParam) {
    const HWND self = s.self;
    const int before = Selection(s);
    // A simple combo's list tells the combo itself (LBN_SELCHANGE), as it does for clicks.
    s.keyMoving = true;
    SendMessage(s.list, message, wParam, 0);
    s.keyMoving = false;
    if (DropsDown(s) && IsWindow(self) && Selection(s) != before) TellSelectionChange(s, true);
}

LRESULT CALLBACK ComboEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto editProc = reinterpret_cast<WNDPROC>(GetClassLongPtr(hwnd, GCL_WNDPROC));
    if (const std::shared_ptr<ComboState> s = FindCombo(GetParent(hwnd))) {
        if ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN) &&
            ComboKey(*s, static_cast<UINT>(wParam), message == WM_SYSKEYDOWN))
            return 0;
        if (message == WM_GETDLGCODE)
            return CallWindowProc(editProc, hwnd, message, wParam, lParam) | (s->dropped ? DLGC_WANTALLKEYS : 0);
    }
    return CallWindowProc(editProc, hwnd, message, wParam, lParam);
}

}  // namespace layer::controls
