// The "scrollbar" control. Its range and position are its SB_CTL scroll state. Clicks on its
// arrows and track, drags of its thumb and, with the focus, the keys tell the parent what the
// person asks for (WM_HSCROLL or WM_VSCROLL, wParam the code, lParam MAKELPARAM(position, bar));
// the parent moves the position, as in the system. The position sent with the thumb codes is where
// the thumb is dragged to; with every other code it is the bar's current position.
#include <optional>

#include "controls/control_class.h"
#include "controls/control_states.h"
#include "controls/paint_controls.h"
#include "controls/scroll_bar/scroll_bar_layout.h"
#include "win/controls.h"
#include "win/layer.h"
#include "win/message_queue.h"
#include "win/window.h"

namespace layer::controls {
namespace {

struct ScrollBarState {
    ScrollPart pressed = ScrollPart::None;  // the part the left button went down on
    int grab = 0;                           // thumb drags: the pointer's offset into the thumb
    int dragPos = 0;                        // thumb drags: the position the thumb stands for
};

ControlStates<ScrollBarState>& States() {
    static ControlStates<ScrollBarState> states;
    return states;
}

const ResetPart reset{[] { States().Clear(); }};

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }
bool IsVertical(HWND hwnd) { return (StyleOf(hwnd) & SBS_VERT) != 0; }

ScrollBarLayout LayoutOf(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    int min = 0;
    int max = 0;
    GetScrollRange(hwnd, SB_CTL, &min, &max);
    bool vertical = IsVertical(hwnd);
    return LayOutScrollBar(vertical ? client.bottom : client.right, vertical, min, max, GetScrollPos(hwnd, SB_CTL));
}

int AlongBar(HWND hwnd, LPARAM lParam) {
    return static_cast<SHORT>(IsVertical(hwnd) ? HIWORD(lParam) : LOWORD(lParam));
}

void Tell(HWND hwnd, WPARAM code, int pos) {
    HWND parent = GetParent(hwnd);
    if (!parent) return;
    SendMessage(parent, IsVertical(hwnd) ? WM_VSCROLL : WM_HSCROLL, code,
                MAKELPARAM(static_cast<WORD>(pos), HandleWord(hwnd)));
}

void TellAtPosition(HWND hwnd, WPARAM code) { Tell(hwnd, code, GetScrollPos(hwnd, SB_CTL)); }

WPARAM CodeOf(ScrollPart part) {
    switch (part) {
        case ScrollPart::LineBack: return SB_LINEUP;
        case ScrollPart::PageBack: return SB_PAGEUP;
        case ScrollPart::PageForward: return SB_PAGEDOWN;
        default: return SB_LINEDOWN;
    }
}

std::optional<WPARAM> CodeOfKey(WPARAM virtualKey) {
    switch (virtualKey) {
        case VK_LEFT: case VK_UP: return SB_LINEUP;
        case VK_RIGHT: case VK_DOWN: return SB_LINEDOWN;
        case VK_PRIOR: return SB_PAGEUP;
        case VK_NEXT: return SB_PAGEDOWN;
        case VK_HOME: return SB_TOP;
        case VK_END: return SB_BOTTOM;
        default: return std::nullopt;
    }
}

// The alignment styles give the bar the standard thickness against one edge of its rectangle.
void Align(HWND hwnd, const CREATESTRUCT& cs) {
    DWORD style = StyleOf(hwnd);
    bool leading = (style & SBS_TOPALIGN) != 0;
    bool trailing = (style & SBS_BOTTOMALIGN) != 0;
    if (!leading && !trailing) return;
    if (IsVertical(hwnd)) {
        int width = GetSystemMetrics(SM_CXVSCROLL);
        MoveWindow(hwnd, leading ? cs.x : cs.x + cs.cx - width, cs.y, width, cs.cy, FALSE);
    } else {
        int height = GetSystemMetrics(SM_CYHSCROLL);
        MoveWindow(hwnd, cs.x, leading ? cs.y : cs.y + cs.cy - height, cs.cx, height, FALSE);
    }
}

void ButtonDown(HWND hwnd, LPARAM lParam) {
    ScrollBarLayout layout = LayoutOf(hwnd);
    int along = AlongBar(hwnd, lParam);
    ScrollPart part = layout.PartAt(along);
    if (part == ScrollPart::None) return;
    if ((StyleOf(hwnd) & WS_TABSTOP) && GetFocus() != hwnd) SetFocus(hwnd);
    if (!IsWindow(hwnd)) return;
    SetCapture(hwnd);
    ScrollBarState& s = States().Of(hwnd);
    s.pressed = part;
    if (part == ScrollPart::Thumb) {
        s.grab = along - layout.thumbStart;
        s.dragPos = GetScrollPos(hwnd, SB_CTL);
    } else {
        TellAtPosition(hwnd, CodeOf(part));
    }
}

void MouseMove(HWND hwnd, LPARAM lParam) {
    ScrollBarState& s = States().Of(hwnd);
    if (s.pressed != ScrollPart::Thumb) return;
    int pos = LayoutOf(hwnd).PositionForThumbAt(AlongBar(hwnd, lParam) - s.grab);
    if (pos == s.dragPos) return;
    s.dragPos = pos;
    Tell(hwnd, SB_THUMBTRACK, pos);
}

void ButtonUp(HWND hwnd) {
    ScrollBarState& s = States().Of(hwnd);
    if (s.pressed == ScrollPart::None) return;
    bool thumb = s.pressed == ScrollPart::Thumb;
    int dragPos = s.dragPos;
    s.pressed = ScrollPart::None;
    if (GetCapture() == hwnd) ReleaseCapture();
    if (thumb) Tell(hwnd, SB_THUMBPOSITION, dragPos);
    TellAtPosition(hwnd, SB_ENDSCROLL);
}

void CancelPress(HWND hwnd) {
    ScrollBarState& s = States().Of(hwnd);
    if (s.pressed != ScrollPart::None && GetCapture() == hwnd) ReleaseCapture();
    s.pressed = ScrollPart::None;
}

LRESULT SetRange(HWND hwnd, WPARAM min, LPARAM max, BOOL redraw) {
    int old = GetScrollPos(hwnd, SB_CTL);
    SetScrollRange(hwnd, SB_CTL, static_cast<int>(min), static_cast<int>(max), redraw);
    return old;
}

LRESULT CALLBACK ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: Align(hwnd, *reinterpret_cast<const CREATESTRUCT*>(lParam)); return 0;
        case WM_NCDESTROY:
            States().Forget(hwnd);
            return DefWindowProc(hwnd, message, wParam, lParam);
        case WM_GETDLGCODE: return DLGC_WANTARROWS;
        case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: ButtonDown(hwnd, lParam); return 0;
        case WM_MOUSEMOVE: MouseMove(hwnd, lParam); return 0;
        case WM_LBUTTONUP: ButtonUp(hwnd); return 0;
        case WM_CANCELMODE: case WM_KILLFOCUS: CancelPress(hwnd); return 0;
        case WM_KEYDOWN:
            if (std::optional<WPARAM> code = CodeOfKey(wParam)) TellAtPosition(hwnd, *code);
            return 0;
        case WM_KEYUP:
            if (CodeOfKey(wParam)) TellAtPosition(hwnd, SB_ENDSCROLL);
            return 0;
        case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
        case WM_PAINT: paint::PaintScrollBarControl(hwnd); return 0;
        case SBM_SETPOS: return SetScrollPos(hwnd, SB_CTL, static_cast<int>(wParam), static_cast<BOOL>(lParam));
        case SBM_GETPOS: return GetScrollPos(hwnd, SB_CTL);
        case SBM_SETRANGE: return SetRange(hwnd, wParam, lParam, FALSE);
        case SBM_SETRANGEREDRAW: return SetRange(hwnd, wParam, lParam, TRUE);
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

const ControlClass registration{"scrollbar", ScrollBarProc, CS_DBLCLKS};

}  // namespace
}  // namespace layer::controls
