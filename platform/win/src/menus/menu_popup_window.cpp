// The "MenuPopup" class: an open pop-up menu drawn in a window over the screen.
#include "menus/menu_popup_window.h"

#include <algorithm>

#include "controls/control_class.h"
#include "paint/paint_menu_popup.h"
#include "win/gdi.h"
#include "win/message_queue.h"

namespace layer::menus {
namespace {

// The item drawn highlighted at a level: the menu's highlight in the innermost pop-up, the item
// that opened the next one in the others.
std::optional<std::size_t> LitAt(const OpenMenu& menu, std::size_t level) {
    // While a deeper pop-up is open, the lit item is the one it was opened from, so the trail
    // stays visible: with two pop-ups shown, level 0 lights shown[1].parent wherever the highlight
    // is.
    if (level + 1 < menu.shown.size()) return menu.shown[level + 1].parent;
    // The highlight may still lie in another menu, as when the mouse has just opened a title's
    // pop-up and the title holds it; then no item here is lit.
    if (!menu.highlight || menu.highlight->menu != menu.shown[level].menu) return std::nullopt;
    return menu.highlight->position;
}

LRESULT CALLBACK PopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    // A window already dropped from `shown` finds no menu and draws nothing, but BeginPaint and
    // EndPaint still validate it.
    if (const OpenMenu* menu = MenuShowing(hwnd))
        for (std::size_t level = 0; level < menu->shown.size(); ++level)
            if (menu->shown[level].window == hwnd)
                paint::PaintMenuPopup(dc, menu->shown[level].menu, LitAt(*menu, level));
    EndPaint(hwnd, &paint);
    return 0;
}

const controls::ControlClass registration{"MenuPopup", PopupProc, CS_SAVEBITS};

// Measured afresh on each call, so hit tests follow the menu's present items.
paint::PopupLayout LayoutOf(const OpenMenu::ShownPopup& popup) {
    HDC dc = GetDC(popup.window);
    paint::PopupLayout layout = paint::LayOutPopup(dc, popup.menu);
    ReleaseDC(popup.window, dc);
    return layout;
}

// The pop-up's top-left corner: below the title (its border on the bar's lower edge) or beside
// the item (its border over the pop-up's), kept inside the screen.
POINT PlaceOnScreen(const PopupOpener& opener, SIZE size) {
    const RECT& r = opener.rect;
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    POINT at = opener.beside ? POINT{r.right, r.top - 1} : POINT{r.left, r.bottom + 1};
    // Beside an item spanning 560 to 630, a pop-up 80 wide on a 640 screen would end at 710, so it
    // flips to the item's left, at 480.
    if (at.x + size.cx > width) at.x = opener.beside ? r.left - size.cx : width - size.cx;
    // Below a title spanning 400 to 420, a height of 100 on a 480 screen would end at 521, so it
    // goes above, at 300; a height of 450 has no room there and is pushed up to 30.
    if (at.y + size.cy > height) at.y = !opener.beside && r.top - size.cy >= 0 ? r.top - size.cy : height - size.cy;
    return POINT{std::max(0, at.x), std::max(0, at.y)};
}

}  // namespace

void ShowPopupWindow(OpenMenu& menu, HMENU popup, const PopupOpener& opener, std::size_t parent) {
    // Created hidden at a token size, because the layout is measured on the window's own DC.
    HWND window = CreateWindow("MenuPopup", "", WS_POPUP, opener.rect.left, opener.rect.bottom, 1, 1, menu.owner,
                               HMENU(), HINSTANCE(), nullptr);
    if (!window) return;
    const OpenMenu::ShownPopup shown{popup, window, parent};
    // Listed before it is shown, since painting looks the menu up by its window.
    menu.shown.push_back(shown);
    const SIZE size = LayoutOf(shown).size;
    const POINT at = PlaceOnScreen(opener, size);
    SetWindowPos(window, HWND_TOP, at.x, at.y, size.cx, size.cy, SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

// `level` is the number of pop-ups that stay: 0 shuts all of them. The innermost goes first, and
// each leaves the list before its window is destroyed, so messages sent meanwhile don't find it.
void ShutPopupWindows(OpenMenu& menu, std::size_t level) {
    while (menu.shown.size() > level) {
        HWND window = menu.shown.back().window;
        menu.shown.pop_back();
        DestroyWindow(window);
    }
    // The pop-up that is now innermost takes its lit item from the highlight instead of from a
    // parent position.
    RedrawPopupWindows(menu);
}

void RedrawPopupWindows(const OpenMenu& menu) {
    for (const OpenMenu::ShownPopup& popup : menu.shown) InvalidateRect(popup.window, nullptr, TRUE);
}

std::optional<PopupItem> PopupItemAt(const OpenMenu& menu, POINT screen) {
    // Innermost first, so a cascade wins where it overlaps the pop-up that opened it.
    for (std::size_t level = menu.shown.size(); level-- > 0;) {
        POINT inside = screen;
        ScreenToClient(menu.shown[level].window, &inside);
        const paint::PopupLayout layout = LayoutOf(menu.shown[level]);
        for (std::size_t i = 0; i < layout.items.size(); ++i) {
            const RECT& r = layout.items[i];
            if (inside.x >= r.left && inside.x < r.right && inside.y >= r.top && inside.y < r.bottom)
                return PopupItem{level, i};
        }
    }
    return std::nullopt;
}

// The level must be an open one; a position beyond the layout throws std::out_of_range.
RECT PopupItemRect(const OpenMenu& menu, const PopupItem& item) {
    RECT r = LayoutOf(menu.shown[item.level]).items.at(item.position);
    POINT topLeft{r.left, r.top};
    POINT bottomRight{r.right, r.bottom};
    ClientToScreen(menu.shown[item.level].window, &topLeft);
    ClientToScreen(menu.shown[item.level].window, &bottomRight);
    return RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

}  // namespace layer::menus
