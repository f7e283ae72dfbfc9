// The dialog manager's keyboard: Tab and arrow navigation, Enter, Esc and mnemonics.
#include <cctype>
#include <vector>

#include "controls/control_group.h"
#include "dialogs/dialog_state.h"
#include "win/controls.h"
#include "win/message_queue.h"
#include "win/window.h"
#include "windows/window_manager.h"

namespace {

bool Usable(HWND hwnd) {
    layer::wm::Window* w = layer::wm::Find(hwnd);
    return w != nullptr && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
}

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE)); }

// The dialog's control that is, or holds, hwnd.
HWND DirectChild(HWND dialog, HWND hwnd) {
    while (hwnd && GetParent(hwnd) != dialog) {
        layer::wm::Window* w = layer::wm::Find(hwnd);
        if (w == nullptr || !w->parent) return NULL;
        hwnd = w->parent;
    }
    return hwnd;
}

void FocusControl(HWND control) {
    SetFocus(control);
    if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, -1);
}

void PressButton(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(HandleWord(button), 0));
}

char MnemonicOf(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

// Alt+letter, or a letter where the focus takes no characters: the control whose text marks the
// letter is pressed (buttons) or the control after it gets the focus (labels).
bool HandleMnemonic(HWND dialog, char typed) {
    char key = static_cast<char>(std::tolower(static_cast<unsigned char>(typed)));
    layer::wm::Window* d = layer::wm::Find(dialog);
    if (d == nullptr || key == 0) return false;
    std::vector<HWND> children = d->children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        layer::wm::Window* c = layer::wm::Find(children[i]);
        if (c == nullptr || !Usable(children[i]) || MnemonicOf(c->text) != key) continue;
        LRESULT code = SendMessage(children[i], WM_GETDLGCODE, 0, 0);
        if (code & DLGC_STATIC) {
            if (HWND next = GetNextDlgTabItem(dialog, children[i], FALSE)) FocusControl(next);
        } else if (code & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON | DLGC_RADIOBUTTON)) {
            SetFocus(children[i]);
            SendMessage(children[i], BM_CLICK, 0, 0);
        } else {
            FocusControl(children[i]);
        }
        return true;
    }
    return false;
}

int DefaultOrFocusedButton(HWND dialog, HWND focus) {
    if (focus && (SendMessage(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        return GetDlgCtrlID(focus);
    LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
    return HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
}

}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    layer::wm::Window* d = layer::wm::Find(dialog);
    if (d == nullptr || d->children.empty()) return NULL;
    const std::vector<HWND>& list = d->children;
    int n = static_cast<int>(list.size());
    int start = -1;
    HWND direct = DirectChild(dialog, control);
    for (int i = 0; i < n; ++i)
        if (list[i] == direct) start = i;
    int step = previous ? -1 : 1;
    int index = start < 0 ? (previous ? n : -1) : start;
    for (int k = 0; k < n; ++k) {
        index = (index + step + n) % n;
        if (Usable(list[index]) && (StyleOf(list[index]) & WS_TABSTOP)) return list[index];
    }
    return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    HWND direct = DirectChild(dialog, control);
    if (!direct) return NULL;
    std::vector<HWND> group = layer::controls::GroupOf(direct);
    int size = static_cast<int>(group.size());
    int index = 0;
    while (index < size && group[index] != direct) ++index;
    if (index == size) return control;
    for (int k = 0; k < size; ++k) {
        index = (index + (previous ? -1 : 1) + size) % size;
        if (Usable(group[index])) return group[index];
    }
    return control;
}

BOOL IsDialogMessage(HWND dialog, LPMSG msg) {
    if (msg == nullptr || !IsWindow(dialog) || !msg->hwnd) return FALSE;
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
    switch (msg->message) {
        case WM_KEYDOWN: {
            LRESULT code = SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
            if (code & DLGC_WANTMESSAGE) break;
            switch (msg->wParam) {
                case VK_TAB:
                    if (code & DLGC_WANTTAB) break;
                    if (HWND next = GetNextDlgTabItem(dialog, msg->hwnd, (GetKeyState(VK_SHIFT) & 0x8000) != 0))
                        FocusControl(next);
                    return TRUE;
                case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN: {
                    if (code & DLGC_WANTARROWS) break;
                    bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
                    HWND next = GetNextDlgGroupItem(dialog, msg->hwnd, back);
                    if (next && next != msg->hwnd) {
                        FocusControl(next);
                        if (SendMessage(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) SendMessage(next, BM_CLICK, 0, 0);
                    }
                    return TRUE;
                }
                case VK_RETURN:
                    PressButton(dialog, DefaultOrFocusedButton(dialog, GetFocus()));
                    return TRUE;
                case VK_ESCAPE:
                    PressButton(dialog, IDCANCEL);
                    return TRUE;
                default: break;
            }
            break;
        }
        case WM_CHAR: {
            LRESULT code = SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
            if (code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) break;
            // Enter, Tab and Esc arrive here as characters too; their keys were handled above.
            if (msg->wParam == '\r' || msg->wParam == '\t' || msg->wParam == 0x1B) return TRUE;
            if (HandleMnemonic(dialog, static_cast<char>(msg->wParam))) return TRUE;
            break;
        }
        case WM_SYSCHAR:
            HandleMnemonic(dialog, static_cast<char>(msg->wParam));
            return TRUE;
        default: break;
    }
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}
