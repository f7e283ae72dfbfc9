// The "MenuPopup" class: an open pop-up menu drawn in a window over the screen.
#include "menus/menu_popup_window.h"

#include "controls/control_class.h"
#include "paint/paint_menu_popup.h"
#include "win/gdi.h"
#include "win/message_queue.h"

namespace layer::menus {
namespace {

// The pop-up the window shows, and the position highlighted in it.
HMENU ShownMenu(const OpenMenu& menu) { return GetSubMenu(menu.top, static_cast<int>(menu.title)); }

std::optional<std::size_t> HighlightIn(const OpenMenu& menu) {
    if (!menu.highlight || menu.highlight->menu != ShownMenu(menu)) return std::nullopt;
    return menu.highlight->position;
}

LRESULT CALLBACK PopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    if (const OpenMenu* menu = MenuShowing(hwnd)) paint::PaintMenuPopup(dc, ShownMenu(*menu), HighlightIn(*menu));
    EndPaint(hwnd, &paint);
    return 0;
}

const controls::ControlClass registration{"MenuPopup", PopupProc, CS_SAVEBITS};

}  // namespace

void ShowPopupWindow(OpenMenu& menu, HMENU popup, POINT at) {
    ShutPopupWindow(menu);
    HWND window = CreateWindow("MenuPopup", "", WS_POPUP, at.x, at.y, 1, 1, menu.owner, HMENU(), HINSTANCE(), nullptr);
    if (!window) return;
    HDC dc = GetDC(window);
    const SIZE size = paint::LayOutPopup(dc, popup).size;
    ReleaseDC(window, dc);
    menu.popupWindow = window;
    SetWindowPos(window, HWND_TOP, at.x, at.y, size.cx, size.cy, SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void ShutPopupWindow(OpenMenu& menu) {
    if (!menu.popupWindow) return;
    HWND window = menu.popupWindow;
    menu.popupWindow = HWND();
    DestroyWindow(window);
}

void RedrawPopupWindow(const OpenMenu& menu) {
    if (menu.popupWindow) InvalidateRect(menu.popupWindow, nullptr, TRUE);
}

std::optional<std::size_t> PopupItemAt(const OpenMenu& menu, POINT screen) {
    if (!menu.popupWindow) return std::nullopt;
    ScreenToClient(menu.popupWindow, &screen);
    HDC dc = GetDC(menu.popupWindow);
    const paint::PopupLayout layout = paint::LayOutPopup(dc, ShownMenu(menu));
    ReleaseDC(menu.popupWindow, dc);
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        const RECT& r = layout.items[i];
        if (screen.x >= r.left && screen.x < r.right && screen.y >= r.top && screen.y < r.bottom) return i;
    }
    return std::nullopt;
}

}  // namespace layer::menus
