// The menus of a window: its menu bar and its system menu.
#include <map>

#include "menus/menu_table.h"
#include "paint/paint_frame.h"
#include "win/layer.h"
#include "win/message_queue.h"
#include "windows/window_manager.h"

namespace {

// Each window's own copy of the system menu, made when first asked for.
std::map<HWND, HMENU>& SystemMenus() {
    static std::map<HWND, HMENU> menus;
    return menus;
}

// Only the handles are forgotten here; the menu objects go when the menu table's own reset clears
// it.
const layer::ResetPart reset{[] { SystemMenus().clear(); }};

// Gives null for a child window as well as for an unknown handle, so GetMenu and SetMenu fail on
// children.
layer::wm::Window* TopLevel(HWND hwnd) {
    layer::wm::Window* w = layer::wm::Find(hwnd);
    return (w != nullptr && !(w->style & WS_CHILD)) ? w : nullptr;
}

HMENU MakeSystemMenu() {
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, SC_RESTORE, "&Restore");
    AppendMenu(menu, MF_STRING, SC_MINIMIZE, "Mi&nimize");
    AppendMenu(menu, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    return menu;
}

}  // namespace

HMENU GetMenu(HWND hwnd) {
    layer::wm::Window* w = TopLevel(hwnd);
    return w ? w->menu : NULL;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
    layer::wm::Window* w = TopLevel(hwnd);
    // A null menu is accepted and leaves the window without one; a non-null handle must name a
    // live menu.
    if (w == nullptr || (menu && !IsMenu(menu))) return FALSE;
    // The client area is measured on both sides of the assignment, so WM_SIZE goes out only when
    // the new menu really changes it.
    RECT before;
    GetClientRect(hwnd, &before);
    w->menu = menu;
    RECT after;
    GetClientRect(hwnd, &after);
    if (after != before) {
        WPARAM kind = w->iconic ? SIZE_MINIMIZED : (w->zoomed ? SIZE_MAXIMIZED : SIZE_RESTORED);
        // The window procedure may run any code here, even destroy the window, so w must not be
        // used after this call.
        SendMessage(hwnd, WM_SIZE, kind, MAKELPARAM(static_cast<WORD>(after.right), static_cast<WORD>(after.bottom)));
    }
    layer::paint::PaintFrame(hwnd);
    return TRUE;
}

void DrawMenuBar(HWND hwnd) { layer::paint::PaintFrame(hwnd); }

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
    if (!IsWindow(hwnd)) return NULL;
    auto& menus = SystemMenus();
    auto it = menus.find(hwnd);
    // Reverting drops the window's copy and returns NULL; the next call without revert builds a
    // fresh default menu.
    if (revert) {
        if (it != menus.end()) {
            DestroyMenu(it->second);
            menus.erase(it);
        }
        return NULL;
    }
    // The program may have destroyed its copy through the handle it was given, so a dead one is
    // replaced.
    if (it != menus.end() && IsMenu(it->second)) return it->second;
    return menus[hwnd] = MakeSystemMenu();
}
