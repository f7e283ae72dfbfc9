// Input: synthesized mouse and keyboard input, its routing at retrieval, the keyboard state and
// the translation of keys into characters.
#include "win/input.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "menus/menu_loop_person.h"
#include "messages/queue_internal.h"
#include "win/layer.h"
#include "win/message_queue.h"
#include "win/window.h"
#include "windows/window_manager.h"

namespace layer::queue {
namespace {

constexpr DWORD kDoubleClickMs = 500;

struct InputState {
    std::deque<MSG> input;
    BYTE physicalKeys[256] = {};  // as posted: what the next input message is made with
    BYTE logicalKeys[256] = {};   // as retrieved: what GetKeyState answers
    bool leftDown = false;
    bool rightDown = false;
    HWND lastDownWindow;          // double-click detection
    DWORD lastDownTime = 0;
    POINT lastDownPoint;
    bool lastDownWasDouble = false;
    UINT lastKeyDown = 0;         // the virtual key of the last key-down message retrieved
};

InputState& State() {
    static InputState state;
    return state;
}

const ResetPart reset{[] { State() = InputState{}; }};

bool IsMouse(UINT m) { return m >= WM_MOUSEFIRST && m <= WM_MOUSELAST; }

WPARAM MouseKeyFlags() {
    const InputState& s = State();
    WPARAM flags = 0;
    if (s.leftDown) flags |= MK_LBUTTON;
    if (s.rightDown) flags |= MK_RBUTTON;
    if (s.physicalKeys[VK_SHIFT] & 0x80) flags |= MK_SHIFT;
    if (s.physicalKeys[VK_CONTROL] & 0x80) flags |= MK_CONTROL;
    return flags;
}

void QueueMouse(UINT message, POINT screen) {
    MSG msg;
    msg.message = message;
    msg.pt = screen;
    msg.wParam = MouseKeyFlags();
    PostInput(msg);
}

bool PhysicallyDown(UINT vk) { return (State().physicalKeys[vk] & 0x80) != 0; }

// A key with Alt held (without Ctrl), Alt itself and F10 are system keys: WM_SYSKEYDOWN and
// WM_SYSKEYUP, with the context bit set while Alt is down.
void QueueKey(bool down, UINT vk) {
    const bool alt = PhysicallyDown(VK_MENU) || (down && vk == VK_MENU);
    const bool system = (alt && !PhysicallyDown(VK_CONTROL)) || vk == VK_F10;
    MSG msg;
    msg.message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    msg.wParam = vk;
    DWORD bits = down ? 1u : 0xC0000001u;
    if (alt) bits |= 0x20000000u;
    msg.lParam = static_cast<LPARAM>(bits);
    PostInput(msg);
}

// Where a mouse message goes: the capture window, else the visible window under the point. A
// window that is disabled (or inside a disabled one) takes no mouse input.
HWND MouseTarget(POINT screen) {
    if (HWND capture = GetCapture()) return capture;
    HWND hit = WindowFromPoint(screen);
    if (hit == GetDesktopWindow()) return NULL;
    wm::Window* w = wm::Find(hit);
    if (w == nullptr || !wm::IsEnabledWithAncestors(*w)) return NULL;
    return hit;
}

HWND KeyTarget() {
    if (HWND focus = GetFocus()) return focus;
    return GetActiveWindow();
}

// A second left-button down close in time and place on a CS_DBLCLKS window is a double click.
UINT MaybeDoubleClick(UINT message, HWND target, const MSG& msg) {
    InputState& s = State();
    if (message != WM_LBUTTONDOWN) return message;
    bool isDouble = !s.lastDownWasDouble && s.lastDownWindow == target &&
                    msg.time - s.lastDownTime <= kDoubleClickMs &&
                    std::abs(msg.pt.x - s.lastDownPoint.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
                    std::abs(msg.pt.y - s.lastDownPoint.y) <= GetSystemMetrics(SM_CYDOUBLECLK);
    s.lastDownWindow = target;
    s.lastDownTime = msg.time;
    s.lastDownPoint = msg.pt;
    wm::Window* w = wm::Find(target);
    bool classTakesDouble = w != nullptr && (w->windowClass->style & CS_DBLCLKS);
    s.lastDownWasDouble = isDouble && classTakesDouble;
    return s.lastDownWasDouble ? WM_LBUTTONDBLCLK : message;
}

void UpdateLogicalKeys(const MSG& msg) {
    InputState& s = State();
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
        s.lastKeyDown = static_cast<UINT>(msg.wParam);
        s.logicalKeys[msg.wParam & 0xFF] = static_cast<BYTE>(0x80 | ((s.logicalKeys[msg.wParam & 0xFF] ^ 1) & 1));
    } else if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) {
        s.logicalKeys[msg.wParam & 0xFF] &= static_cast<BYTE>(~0x80);
    }
    if (IsMouse(msg.message)) {
        auto set = [&](UINT vk, bool down) {
            s.logicalKeys[vk] = down ? static_cast<BYTE>(s.logicalKeys[vk] | 0x80) : static_cast<BYTE>(s.logicalKeys[vk] & ~0x80);
        };
        set(VK_LBUTTON, (msg.wParam & MK_LBUTTON) != 0 || msg.message == WM_LBUTTONDOWN);
        set(VK_RBUTTON, (msg.wParam & MK_RBUTTON) != 0 || msg.message == WM_RBUTTONDOWN);
    }
}

// The character a key makes on a US keyboard with the current shift state, or 0.
char CharacterOf(UINT vk, bool shift) {
    static const char* const digitsShifted = ")!@#$%^&*(";
    if (vk >= 'A' && vk <= 'Z') return static_cast<char>(shift ? vk : std::tolower(static_cast<int>(vk)));
    if (vk >= '0' && vk <= '9') return shift ? digitsShifted[vk - '0'] : static_cast<char>(vk);
    switch (vk) {
        case VK_SPACE: return ' ';
        case VK_RETURN: return '\r';
        case VK_BACK: return '\b';
        case VK_TAB: return '\t';
        case VK_ESCAPE: return 0x1B;
        case 0xBA: return shift ? ':' : ';';
        case 0xBB: return shift ? '+' : '=';
        case 0xBC: return shift ? '<' : ',';
        case 0xBD: return shift ? '_' : '-';
        case 0xBE: return shift ? '>' : '.';
        case 0xBF: return shift ? '?' : '/';
        case 0xC0: return shift ? '~' : '`';
        case 0xDB: return shift ? '{' : '[';
        case 0xDC: return shift ? '|' : '\\';
        case 0xDD: return shift ? '}' : ']';
        case 0xDE: return shift ? '"' : '\'';
        default: return 0;
    }
}

// The key and shift state that type a character, or vk 0 when no key makes it.
std::pair<UINT, bool> KeyOf(char c) {
    for (UINT vk = 1; vk < 256; ++vk) {
        if (vk == VK_RETURN || vk == VK_TAB || vk == VK_BACK || vk == VK_ESCAPE) continue;
        if (CharacterOf(vk, false) == c) return {vk, false};
        if (CharacterOf(vk, true) == c) return {vk, true};
    }
    if (c == '\r' || c == '\n') return {VK_RETURN, false};
    if (c == '\t') return {VK_TAB, false};
    return {0, false};
}

}  // namespace

void PostInput(const MSG& msg) {
    MSG stamped = msg;
    stamped.time = TickMs();
    InputState& s = State();
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) s.physicalKeys[msg.wParam & 0xFF] |= 0x80;
    if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP)
        s.physicalKeys[msg.wParam & 0xFF] &= static_cast<BYTE>(~0x80);
    if (msg.message == WM_LBUTTONDOWN) s.leftDown = true;
    if (msg.message == WM_LBUTTONUP) s.leftDown = false;
    if (msg.message == WM_RBUTTONDOWN) s.rightDown = true;
    if (msg.message == WM_RBUTTONUP) s.rightDown = false;
    s.input.push_back(stamped);
}

bool HasInput() { return !State().input.empty(); }

UINT LastKeyDown() { return State().lastKeyDown; }

std::optional<MSG> TakeInput(HWND filter, UINT min, UINT max, bool remove) {
    auto& input = State().input;
    while (!input.empty()) {
        MSG msg = input.front();
        HWND target = IsMouse(msg.message) ? MouseTarget(msg.pt) : KeyTarget();
        if (!target) {
            // Input with nowhere to go is lost, as it is on a real screen.
            UpdateLogicalKeys(msg);
            input.pop_front();
            continue;
        }
        if (!PassesWindowFilter(target, filter) || !PassesRange(msg.message, min, max)) return std::nullopt;
        if (!remove) {
            msg.hwnd = target;
            return msg;
        }
        input.pop_front();
        UpdateLogicalKeys(msg);
        msg.hwnd = target;
        if (msg.message == WM_LBUTTONDOWN && !GetCapture() && menus::MenuBarTitleAt(target, msg.pt)) {
            // A press on a title of the menu bar is the frame's, for DefWindowProc to open the menu.
            msg.message = WM_NCLBUTTONDOWN;
            msg.wParam = HTMENU;
            msg.lParam = MAKELPARAM(static_cast<WORD>(msg.pt.x), static_cast<WORD>(msg.pt.y));
            return msg;
        }
        if (IsMouse(msg.message)) {
            msg.message = MaybeDoubleClick(msg.message, target, msg);
            POINT client = msg.pt;
            ScreenToClient(target, &client);
            msg.lParam = MAKELPARAM(static_cast<WORD>(client.x), static_cast<WORD>(client.y));
            SendMessage(target, WM_SETCURSOR, target.value(), MAKELPARAM(HTCLIENT, static_cast<WORD>(msg.message)));
            if (!IsWindow(target)) continue;
        }
        return msg;
    }
    return std::nullopt;
}

}  // namespace layer::queue

namespace layer::input {

void MouseMove(POINT screen) { queue::QueueMouse(WM_MOUSEMOVE, screen); }

void MouseDown(POINT screen, Button button) {
    queue::QueueMouse(WM_MOUSEMOVE, screen);
    queue::QueueMouse(button == Button::Left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, screen);
}

void MouseUp(POINT screen, Button button) {
    queue::QueueMouse(button == Button::Left ? WM_LBUTTONUP : WM_RBUTTONUP, screen);
}

void Click(POINT screen, Button button) {
    MouseDown(screen, button);
    MouseUp(screen, button);
}

void DoubleClick(POINT screen) {
    Click(screen);
    Click(screen);
}

void KeyDown(UINT virtualKey) { queue::QueueKey(true, virtualKey); }
void KeyUp(UINT virtualKey) { queue::QueueKey(false, virtualKey); }

void PressKey(UINT virtualKey) {
    KeyDown(virtualKey);
    KeyUp(virtualKey);
}

void Type(const std::string& text) {
    for (char c : text) {
        auto [vk, shift] = queue::KeyOf(c);
        if (vk == 0) continue;
        bool shiftHeld = (queue::State().physicalKeys[VK_SHIFT] & 0x80) != 0;
        if (shift && !shiftHeld) KeyDown(VK_SHIFT);
        if (!shift && shiftHeld) KeyUp(VK_SHIFT);
        PressKey(vk);
        if (shift && !shiftHeld) KeyUp(VK_SHIFT);
        if (!shift && shiftHeld) KeyDown(VK_SHIFT);
    }
}

POINT CentreOf(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT ClientPointOnScreen(HWND hwnd, POINT client) {
    ClientToScreen(hwnd, &client);
    return client;
}

}  // namespace layer::input

// A key down gives its character as WM_CHAR; a system key (one pressed with Alt) as WM_SYSCHAR,
// which a dialog takes as the mnemonic of a control.
BOOL TranslateMessage(const MSG* msg) {
    if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    char c = layer::queue::CharacterOf(msg->wParam, shift);
    if (c == 0) return FALSE;
    if (control && std::isalpha(static_cast<unsigned char>(c)))
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)) - 'A' + 1);
    MSG ch;
    ch.hwnd = msg->hwnd;
    ch.message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    ch.wParam = static_cast<BYTE>(c);
    ch.lParam = msg->lParam;
    layer::queue::PostFront(ch);
    return TRUE;
}

SHORT GetKeyState(int virtualKey) {
    BYTE state = layer::queue::State().logicalKeys[virtualKey & 0xFF];
    return static_cast<SHORT>(((state & 0x80) ? 0x8000 : 0) | (state & 1));
}
