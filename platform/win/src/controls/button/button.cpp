// The "button" control: push and default push buttons, check boxes (two- and three-state),
// radio buttons, group boxes and owner-drawn buttons. A press with the mouse or the space bar shows
// the button pushed; releasing it on the button is a click: automatic kinds change their check
// (an automatic radio button unchecks the other radio buttons of its group), then the parent gets
// BN_CLICKED.
#include <algorithm>

#include "controls/control_class.h"
#include "controls/control_common.h"
#include "controls/control_group.h"
#include "controls/control_notify.h"
#include "controls/control_states.h"
#include "controls/paint_controls.h"
#include "win/controls.h"
#include "win/layer.h"
#include "win/message_queue.h"
#include "win/owner_draw.h"
#include "windows/window_manager.h"

namespace layer::controls {
namespace {

struct ButtonState {
    UINT check = BST_UNCHECKED;
    bool pushed = false;     // shown pressed
    bool focused = false;
    bool mouseDown = false;  // pressed with the left button, which is still down
    bool spaceDown = false;  // pressed with the space bar, which is still down
    HFONT font;
};

ControlStates<ButtonState>& States() {
    static ControlStates<ButtonState> states;
    return states;
}

const ResetPart reset{[] { States().Clear(); }};

DWORD KindOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & BS_TYPEMASK; }

bool HoldsCheck(DWORD kind) {
    switch (kind) {
        case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON:
        case BS_3STATE: case BS_AUTO3STATE:
            return true;
        default: return false;
    }
}

bool HasThreeStates(DWORD kind) { return kind == BS_3STATE || kind == BS_AUTO3STATE; }

// Radio, owner-drawn and user buttons tell their parent of a double click; the others take the
// second click as another press.
bool ReportsDoubleClicks(DWORD kind) {
    return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON || kind == BS_OWNERDRAW || kind == BS_USERBUTTON;
}

LRESULT DialogCode(DWORD kind) {
    switch (kind) {
        case BS_PUSHBUTTON: case BS_USERBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX: return DLGC_STATIC;
        default: return DLGC_BUTTON;
    }
}

paint::ButtonLook LookOf(HWND hwnd) {
    const ButtonState& s = States().Of(hwnd);
    return paint::ButtonLook{KindOf(hwnd), s.check, s.pushed, s.focused};
}

// A change of the pushed state or the focus: an owner-drawn button has its owner draw the change
// at once, the others repaint.
void ShowChange(HWND hwnd, UINT ownerDrawAction) {
    if (KindOf(hwnd) == BS_OWNERDRAW && IsWindowVisible(hwnd))
        paint::RedrawOwnerButton(hwnd, LookOf(hwnd), ownerDrawAction);
    else
        InvalidateRect(hwnd, nullptr, FALSE);
}

void SetPushed(HWND hwnd, bool pushed) {
    ButtonState& s = States().Of(hwnd);
    if (s.pushed == pushed) return;
    s.pushed = pushed;
    ShowChange(hwnd, ODA_SELECT);
}

void SetCheck(HWND hwnd, UINT check) {
    DWORD kind = KindOf(hwnd);
    if (!HoldsCheck(kind)) return;
    if (HasThreeStates(kind)) check = std::min(check, BST_INDETERMINATE);
    else check = check ? BST_CHECKED : BST_UNCHECKED;
    ButtonState& s = States().Of(hwnd);
    if (s.check == check) return;
    s.check = check;
    InvalidateRect(hwnd, nullptr, FALSE);
}

void CheckInGroup(HWND hwnd) {
    SetCheck(hwnd, BST_CHECKED);
    for (HWND other : GroupOf(hwnd))
        if (other != hwnd && (SendMessage(other, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
            SendMessage(other, BM_SETCHECK, BST_UNCHECKED, 0);
}

void Clicked(HWND hwnd) {
    UINT check = States().Of(hwnd).check;
    switch (KindOf(hwnd)) {
        case BS_AUTOCHECKBOX: SetCheck(hwnd, check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); break;
        case BS_AUTO3STATE: SetCheck(hwnd, (check + 1) % 3); break;
        case BS_AUTORADIOBUTTON: CheckInGroup(hwnd); break;
        default: break;
    }
    NotifyParent(hwnd, BN_CLICKED);
}

bool IsInside(HWND hwnd, LPARAM lParam) {
    RECT client{};
    GetClientRect(hwnd, &client);
    int x = static_cast<SHORT>(LOWORD(lParam));
    int y = static_cast<SHORT>(HIWORD(lParam));
    return x >= 0 && y >= 0 && x < client.right && y < client.bottom;
}

// The left button goes down on the button: it takes the focus and the mouse.
void Press(HWND hwnd) {
    if (GetFocus() != hwnd) SetFocus(hwnd);
    if (!IsWindow(hwnd)) return;
    SetCapture(hwnd);
    States().Of(hwnd).mouseDown = true;
    SetPushed(hwnd, true);
}

// The left button comes up: a click when it is over the button.
void Release(HWND hwnd, bool over) {
    States().Of(hwnd).mouseDown = false;
    if (GetCapture() == hwnd) ReleaseCapture();
    SetPushed(hwnd, false);
    if (over) Clicked(hwnd);
}

// The press ends without a click: focus lost, mode cancelled.
void CancelPress(HWND hwnd) {
    ButtonState& s = States().Of(hwnd);
    if (s.mouseDown && GetCapture() == hwnd) ReleaseCapture();
    s.mouseDown = s.spaceDown = false;
    SetPushed(hwnd, false);
}

// BM_CLICK: what a click with the mouse does, unless the button cannot take input.
LRESULT ClickByMessage(HWND hwnd) {
    wm::Window* w = wm::Find(hwnd);
    if (w == nullptr || !wm::IsEnabledWithAncestors(*w) || KindOf(hwnd) == BS_GROUPBOX) return 0;
    Press(hwnd);
    if (IsWindow(hwnd)) Release(hwnd, true);
    return 0;
}

LRESULT Mouse(HWND hwnd, UINT message, LPARAM lParam) {
    DWORD kind = KindOf(hwnd);
    if (kind == BS_GROUPBOX) return 0;
    ButtonState& s = States().Of(hwnd);
    switch (message) {
        case WM_LBUTTONDBLCLK:
            if (ReportsDoubleClicks(kind)) {
                NotifyParent(hwnd, BN_DOUBLECLICKED);
                return 0;
            }
            Press(hwnd);
            return 0;
        case WM_LBUTTONDOWN: Press(hwnd); return 0;
        case WM_MOUSEMOVE:
            if (s.mouseDown) SetPushed(hwnd, IsInside(hwnd, lParam));
            return 0;
        case WM_LBUTTONUP:
            if (s.mouseDown) Release(hwnd, IsInside(hwnd, lParam));
            return 0;
        default: return 0;
    }
}

LRESULT SpaceBar(HWND hwnd, UINT message) {
    ButtonState& s = States().Of(hwnd);
    if (KindOf(hwnd) == BS_GROUPBOX) return 0;
    if (message == WM_KEYDOWN) {
        if (s.mouseDown || s.spaceDown) return 0;
        s.spaceDown = true;
        SetPushed(hwnd, true);
    } else if (s.spaceDown) {
        s.spaceDown = false;
        SetPushed(hwnd, false);
        Clicked(hwnd);
    }
    return 0;
}

LRESULT SetStyle(HWND hwnd, WPARAM style, LPARAM redraw) {
    DWORD old = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>((old & 0xFFFF0000u) | LOWORD(style)));
    if (LOWORD(redraw)) InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
}

LRESULT ButtonMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case BM_GETCHECK: return HoldsCheck(KindOf(hwnd)) ? States().Of(hwnd).check : BST_UNCHECKED;
        case BM_SETCHECK: SetCheck(hwnd, wParam); return 0;
        case BM_GETSTATE: {
            const ButtonState& s = States().Of(hwnd);
            UINT state = HoldsCheck(KindOf(hwnd)) ? s.check : BST_UNCHECKED;
            return state | (s.pushed ? BST_PUSHED : 0) | (s.focused ? BST_FOCUS : 0);
        }
        case BM_SETSTATE: SetPushed(hwnd, wParam != 0); return 0;
        case BM_SETSTYLE: return SetStyle(hwnd, wParam, lParam);
        case BM_CLICK: return ClickByMessage(hwnd);
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCDESTROY:
            States().Forget(hwnd);
            return DefWindowProc(hwnd, message, wParam, lParam);
        case WM_GETDLGCODE: return DialogCode(KindOf(hwnd));
        // A group box lets the mouse through to the controls it frames.
        case WM_NCHITTEST:
            return KindOf(hwnd) == BS_GROUPBOX ? HTTRANSPARENT : DefWindowProc(hwnd, message, wParam, lParam);
        case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_MOUSEMOVE: case WM_LBUTTONUP:
            return Mouse(hwnd, message, lParam);
        case WM_KEYDOWN: case WM_KEYUP:
            return wParam == VK_SPACE ? SpaceBar(hwnd, message) : DefWindowProc(hwnd, message, wParam, lParam);
        case WM_CANCELMODE: CancelPress(hwnd); return 0;
        case WM_SETFOCUS:
            States().Of(hwnd).focused = true;
            ShowChange(hwnd, ODA_FOCUS);
            return 0;
        case WM_KILLFOCUS:
            States().Of(hwnd).focused = false;
            CancelPress(hwnd);
            ShowChange(hwnd, ODA_FOCUS);
            return 0;
        case WM_PAINT: paint::PaintButton(hwnd, LookOf(hwnd)); return 0;
        case WM_SETFONT: return KeepFont(hwnd, States().Of(hwnd).font, wParam, lParam);
        case WM_GETFONT: return States().Of(hwnd).font.value();
        case WM_SETTEXT: return SetShownText(hwnd, wParam, lParam);
        case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
        default: return ButtonMessage(hwnd, message, wParam, lParam);
    }
}

const ControlClass registration{"button", ButtonProc, CS_DBLCLKS};

}  // namespace
}  // namespace layer::controls
