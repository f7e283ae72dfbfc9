// The default handling of window messages.
#include <algorithm>
#include <cstring>

#include "menus/menu_loop_person.h"
#include "paint/paint_frame.h"
#include "paint/paint_owner_draw.h"
#include "win/cursor.h"
#include "win/gdi.h"
#include "win/message_queue.h"
#include "windows/window_manager.h"

using layer::wm::Find;
using layer::wm::Window;

namespace {

// Supplies the default response to window messages: DefWindowProc looks up the window, and its
// switch answers directly or calls a small helper. Some responses are sent as further messages, so
// that a window's own procedure can step in: Alt+F4 becomes WM_SYSCOMMAND with SC_CLOSE, then
// WM_CLOSE, and only the default for that destroys the window. Unknown windows and messages
// without a case give 0.
LRESULT CopyText(const std::string& text, WPARAM size, LPARAM buffer) {
    char* out = reinterpret_cast<char*>(buffer);
    if (out == nullptr || size == 0) return 0;
    // size counts the NUL: "hello" with size 4 copies "hel" and returns 3.
    std::size_t n = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT SetCursorForClient(Window& w, WPARAM wParam, LPARAM lParam) {
    // The parent gets the first say, as the system does.
    if (w.parent && SendMessage(w.parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
    // The low word of lParam is the hit-test code. Outside the client area, or without a class
    // cursor, the current cursor stays and FALSE lets a child that asked its parent go on to its
    // own.
    if (LOWORD(lParam) == HTCLIENT && w.windowClass->cursor) {
        SetCursor(w.windowClass->cursor);
        return TRUE;
    }
    return FALSE;
}

// Fills the client area with the class brush; nothing to do (0) without one.
LRESULT EraseBackground(const Window& w, WPARAM wParam) {
    // Returning 0 tells the sender that the background still needs erasing.
    if (!w.windowClass->background) return 0;
    RECT client{};
    GetClientRect(w.self, &client);
    FillRect(HandleFromWord<HDC>(LOWORD(wParam)), &client, w.windowClass->background);
    return 1;
}

// Dialogs, message boxes, buttons and statics are grey (the button face); edits and lists get
// the window colours, scroll bars their own.
int BackgroundOf(UINT kind) {
    switch (kind) {
        case CTLCOLOR_DLG: case CTLCOLOR_MSGBOX: case CTLCOLOR_STATIC: case CTLCOLOR_BTN: return COLOR_BTNFACE;
        case CTLCOLOR_SCROLLBAR: return COLOR_SCROLLBAR;
        default: return COLOR_WINDOW;
    }
}

LRESULT ControlColours(WPARAM wParam, LPARAM lParam) {
    HDC dc = HandleFromWord<HDC>(LOWORD(wParam));
    // The high word of lParam holds the kind of control. An edit falls to the default and gets
    // COLOR_WINDOW with COLOR_WINDOWTEXT, while a static gets the button face and button text.
    int background = BackgroundOf(HIWORD(lParam));
    SetTextColor(dc, GetSysColor(background == COLOR_BTNFACE ? COLOR_BTNTEXT : COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(background));
    // The sender takes the returned brush for the background; the text colours are already set in
    // its device context.
    return HandleWord(GetSysColorBrush(background));
}

// Draws nothing, but the pair validates the update region; without it the window would go on
// getting WM_PAINT.
void Paint(HWND hwnd) {
    PAINTSTRUCT paint;
    BeginPaint(hwnd, &paint);
    EndPaint(hwnd, &paint);
}

POINT PointOf(LPARAM lParam) {
    const auto packed = static_cast<DWORD_PTR>(lParam);
    // The casts to SHORT keep the sign, since coordinates can be negative left of or above the
    // origin: 0xFFFF becomes -1, not 65535.
    return POINT{static_cast<SHORT>(LOWORD(packed)), static_cast<SHORT>(HIWORD(packed))};
}

LRESULT SystemCommand(HWND hwnd, WPARAM command, LPARAM lParam) {
    // The system uses the low four bits of the command for itself, so they are masked off before
    // comparing: 0xF063 counts as SC_CLOSE, 0xF060.
    switch (command & 0xFFF0) {
        case SC_MOUSEMENU: layer::menus::TrackMenuBar(hwnd, PointOf(lParam), 0); break;
        case SC_KEYMENU:
            // Alt+Space takes the system menu; Alt with a letter, or alone, the menu bar.
            if (lParam == ' ')
                layer::menus::TrackSystemMenu(hwnd);
            else
                layer::menus::TrackMenuBar(hwnd, std::nullopt, static_cast<char>(lParam));
            break;
        // Sent as a message and not done by DestroyWindow here, so that the window's procedure can
        // ask or refuse.
        case SC_CLOSE: SendMessage(hwnd, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(hwnd, SW_MAXIMIZE); break;
        case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
        default: break;
    }
    return 0;
}

// Alt+F4 closes the top-level window the key came to, as the window manager's close does; a
// window that a modal dialog or box disables is not closed.
bool CloseKey(HWND hwnd, UINT message, WPARAM key, LPARAM bits) {
    // Bit 29 of a key message's lParam tells that Alt was down.
    const bool altDown = (static_cast<DWORD>(bits) & 0x20000000u) != 0;
    if (message != WM_SYSKEYDOWN || key != VK_F4 || !altDown) return false;
    // The key may arrive at a control, so the search climbs to the first window without WS_CHILD.
    HWND top = hwnd;
    while (top && (GetWindowLong(top, GWL_STYLE) & WS_CHILD)) top = GetParent(top);
    if (top && IsWindowEnabled(top)) SendMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
    // The key counts as handled even when the window is disabled, so it does not go on to MenuKey.
    return true;
}

}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(hwnd);
    if (w == nullptr) return 0;
    switch (message) {
        case WM_SETTEXT:
            // A null lParam clears the text.
            w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
            // WS_CAPTION is made of two bits, one of them WS_BORDER, so the whole mask is
            // compared; a plain test would also repaint windows that have only a border.
            if ((w->style & WS_CAPTION) == WS_CAPTION) layer::paint::PaintFrame(hwnd);
            return TRUE;
        case WM_GETTEXT: return CopyText(w->text, wParam, lParam);
        case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
        case WM_CLOSE: DestroyWindow(hwnd); return 0;
        case WM_NCPAINT: layer::paint::PaintFrame(hwnd); return 0;
        case WM_PAINT: Paint(hwnd); return 0;
        case WM_ERASEBKGND: return EraseBackground(*w, wParam);
        case WM_CTLCOLOR: return ControlColours(wParam, lParam);
        case WM_DRAWITEM:
            return lParam ? layer::paint::DefaultDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) : FALSE;
        case WM_SETREDRAW: w->redraw = wParam != 0; return 0;
        case WM_SETCURSOR: return SetCursorForClient(*w, wParam, lParam);
        case WM_SYSCOMMAND: return SystemCommand(hwnd, wParam, lParam);
        case WM_NCLBUTTONDOWN:
            // lParam carries the mouse position, which SystemCommand unpacks with PointOf to find
            // the menu that was hit.
            if (wParam == HTMENU) SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU, lParam);
            return 0;
        case WM_SYSKEYDOWN: case WM_SYSKEYUP:
            // CloseKey must come first: only keys it does not take reach the menus.
            if (!CloseKey(hwnd, message, wParam, lParam)) layer::menus::MenuKey(hwnd, message, wParam, lParam);
            return 0;
        case WM_ACTIVATE:
            // The caption shows whether the window is active.
            layer::paint::PaintFrame(hwnd, LOWORD(wParam) != WA_INACTIVE);
            // Looked up again after the repaint, so the steps below do not use a pointer to a
            // window that is gone.
            if ((w = Find(hwnd)) == nullptr) return 0;
            if (LOWORD(wParam) != WA_INACTIVE && !w->iconic) {
                HWND focus = GetFocus();
                // Focus already on the window or on one of its descendants is left alone, so
                // activation does not take it from a control inside. A minimized window is not
                // given the focus.
                if (!focus || (focus != hwnd && !IsChild(hwnd, focus))) SetFocus(hwnd);
            }
            return 0;
        // 1 is MA_ACTIVATE: the window is activated and the click is still delivered.
        case WM_MOUSEACTIVATE: return 1;
        case WM_NCHITTEST: return HTCLIENT;
        // -1 tells the list box to carry out its own action for the key; 0 would name the first
        // item.
        case WM_VKEYTOITEM: case WM_CHARTOITEM: return -1;
        default: return 0;
    }
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null procedure gives 0, the same answer as an unhandled message.
    return proc ? proc(hwnd, message, wParam, lParam) : 0;
}
