// The menu bar worked by a person: a press on a title or Alt takes the bar, the mouse and the
// keys move through it, a release on an item or Enter chooses, a press elsewhere or Esc closes.
#include "menus/menu_loop_person.h"

#include <cctype>

#include "menus/menu_popup_window.h"
#include "messages/queue_internal.h"
#include "paint/paint_menu_bar.h"
#include "win/gdi.h"
#include "win/message_queue.h"
#include "win/window.h"
#include "windows/window_manager.h"

namespace layer::menus {
namespace {

bool Inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The bar's titles in screen coordinates.
std::vector<RECT> TitleRects(HWND window) {
    wm::Window* w = wm::Find(window);
    if (w == nullptr || (w->style & WS_CHILD) || !w->menu || w->iconic) return {};
    const RECT client = wm::ClientAreaInWindow(*w);
    const RECT bar{client.left, client.top - GetSystemMetrics(SM_CYMENU), client.right, client.top};
    HDC dc = GetWindowDC(window);
    std::vector<RECT> rects = paint::MenuBarItemRects(dc, w->menu, bar);
    ReleaseDC(window, dc);
    for (RECT& r : rects) {
        r.left += w->rect.left;
        r.right += w->rect.left;
        r.top += w->rect.top;
        r.bottom += w->rect.top;
    }
    return rects;
}

// The letter after the "&" of an item's text, lower case, or 0.
char Mnemonic(const MenuItem& item) {
    const std::size_t amp = item.text.find('&');
    if (amp == std::string::npos || amp + 1 >= item.text.size()) return 0;
    return static_cast<char>(std::tolower(static_cast<unsigned char>(item.text[amp + 1])));
}

std::optional<std::size_t> ItemWithMnemonic(HMENU hmenu, char letter) {
    const Menu* menu = Find(hmenu);
    if (menu == nullptr) return std::nullopt;
    for (std::size_t i = 0; i < menu->items.size(); ++i)
        if (!(menu->items[i].flags & MF_SEPARATOR) && Mnemonic(menu->items[i]) == letter) return i;
    return std::nullopt;
}

// The innermost open pop-up, or null while only the bar is selected.
HMENU InnermostPopup(const OpenMenu& menu) { return menu.shown.empty() ? HMENU() : menu.shown.back().menu; }

void LightTitle(OpenMenu& menu, std::size_t title) {
    const int count = GetMenuItemCount(menu.top);
    for (int i = 0; i < count; ++i)
        HiliteMenuItem(menu.owner, menu.top, static_cast<UINT>(i),
                       MF_BYPOSITION | (static_cast<std::size_t>(i) == title ? MF_HILITE : MF_UNHILITE));
    DrawMenuBar(menu.owner);
}

// Selects a title with its pop-up closed.
void SelectTitle(OpenMenu& menu, std::size_t title) {
    ShutPopupWindows(menu, 0);
    menu.title = title;
    LightTitle(menu, title);
    Highlight(menu, ItemPlace{menu.top, title});
}

// The item below or above the highlighted one that is not a separator, round the end.
std::optional<std::size_t> NextItem(HMENU popup, std::optional<std::size_t> from, int step) {
    const Menu* m = Find(popup);
    if (m == nullptr || m->items.empty()) return std::nullopt;
    const auto count = static_cast<long>(m->items.size());
    long at = from ? static_cast<long>(*from) : (step > 0 ? -1 : count);
    for (long tries = 0; tries < count; ++tries) {
        at = ((at + step) % count + count) % count;
        if (!(m->items[static_cast<std::size_t>(at)].flags & MF_SEPARATOR)) return static_cast<std::size_t>(at);
    }
    return std::nullopt;
}

std::optional<std::size_t> HighlightIn(const OpenMenu& menu, HMENU popup) {
    if (!popup || !menu.highlight || menu.highlight->menu != popup) return std::nullopt;
    return menu.highlight->position;
}

void HighlightItem(OpenMenu& menu, HMENU popup, std::size_t position) {
    Highlight(menu, ItemPlace{popup, position});
    RedrawPopupWindows(menu);
}

// Opens the pop-up of an item (the bar's title at level 0, else an item of the pop-up one level
// in) below the title or beside the item; by the keyboard, its first item is highlighted.
void OpenItemPopup(OpenMenu& menu, const ItemPlace& place, const PopupOpener& opener, std::size_t level,
                   bool byKeyboard) {
    const MenuItem* item = ItemAt(place);
    if (item == nullptr || !(item->flags & MF_POPUP)) return;
    ShutPopupWindows(menu, level);
    OpenPopup(menu, place);
    if (menu.ended || !IsMenu(item->popup)) return;
    ShowPopupWindow(menu, item->popup, opener, place.position);
    if (byKeyboard)
        if (auto first = NextItem(item->popup, std::nullopt, 1)) HighlightItem(menu, item->popup, *first);
}

void OpenTitle(OpenMenu& menu, std::size_t title, bool byKeyboard) {
    const std::vector<RECT> titles = TitleRects(menu.owner);
    const MenuItem* item = ItemAt(ItemPlace{menu.top, title});
    if (title >= titles.size() || item == nullptr) return;
    if (!(item->flags & MF_POPUP)) {
        SelectTitle(menu, title);
        return;
    }
    ShutPopupWindows(menu, 0);
    menu.title = title;
    LightTitle(menu, title);
    OpenItemPopup(menu, ItemPlace{menu.top, title}, PopupOpener{titles[title], false}, 0, byKeyboard);
}

// Opens the pop-up of an item of the pop-up at `level`, beside the item.
void OpenCascade(OpenMenu& menu, std::size_t level, std::size_t position, bool byKeyboard) {
    const RECT r = PopupItemRect(menu, PopupItem{level, position});
    OpenItemPopup(menu, ItemPlace{menu.shown[level].menu, position}, PopupOpener{r, true}, level + 1, byKeyboard);
}

bool IsPopupItem(HMENU menu, std::size_t position) {
    const MenuItem* item = ItemAt(ItemPlace{menu, position});
    return item != nullptr && (item->flags & MF_POPUP);
}

// Chooses an item of the innermost pop-up, or opens the pop-up that item holds.
void ChooseItem(OpenMenu& menu, HMENU popup, std::size_t position, bool byKeyboard) {
    if (HighlightIn(menu, popup) != position) HighlightItem(menu, popup, position);
    if (IsPopupItem(popup, position))
        OpenCascade(menu, menu.shown.size() - 1, position, byKeyboard);
    else
        ChooseHighlighted(menu);
}

void MoveTitle(OpenMenu& menu, int step) {
    const int count = GetMenuItemCount(menu.top);
    if (count <= 0 || menu.system) return;
    const auto next = static_cast<std::size_t>(((static_cast<int>(menu.title) + step) % count + count) % count);
    if (!menu.shown.empty())
        OpenTitle(menu, next, true);
    else
        SelectTitle(menu, next);
}

void Key(OpenMenu& menu, WPARAM key) {
    const HMENU popup = InnermostPopup(menu);
    const std::optional<std::size_t> lit = HighlightIn(menu, popup);
    switch (key) {
        case VK_ESCAPE: case VK_MENU: case VK_F10: Cancel(menu); return;
        case VK_LEFT:
            if (menu.shown.size() > 1) {
                // Back to the item that opened the innermost pop-up.
                const std::size_t parent = menu.shown.back().parent;
                ShutPopupWindows(menu, menu.shown.size() - 1);
                HighlightItem(menu, menu.shown.back().menu, parent);
            } else {
                MoveTitle(menu, -1);
            }
            return;
        case VK_RIGHT:
            if (lit && IsPopupItem(popup, *lit))
                OpenCascade(menu, menu.shown.size() - 1, *lit, true);
            else
                MoveTitle(menu, 1);
            return;
        case VK_UP: case VK_DOWN:
            if (!popup) {
                OpenTitle(menu, menu.title, true);
            } else if (auto next = NextItem(popup, lit, key == VK_DOWN ? 1 : -1)) {
                HighlightItem(menu, popup, *next);
            }
            return;
        case VK_RETURN:
            if (!popup)
                OpenTitle(menu, menu.title, true);
            else if (lit)
                ChooseItem(menu, popup, *lit, true);
            return;
        case VK_F1: PressHelp(menu, false); return;
        default: break;
    }
    if (!std::isalnum(static_cast<int>(key))) return;
    const char letter = static_cast<char>(std::tolower(static_cast<int>(key)));
    if (!popup) {
        if (auto title = ItemWithMnemonic(menu.top, letter)) OpenTitle(menu, *title, true);
    } else if (auto item = ItemWithMnemonic(popup, letter)) {
        ChooseItem(menu, popup, *item, true);
    }
}

bool IsSeparator(const OpenMenu& menu, const PopupItem& at) {
    return (ItemAt(ItemPlace{menu.shown[at.level].menu, at.position})->flags & MF_SEPARATOR) != 0;
}

// The mouse on an item: the pop-ups opened beyond its own close unless it opened them, it is
// highlighted, and a pop-up item opens its pop-up.
void PointAt(OpenMenu& menu, const PopupItem& at) {
    if (at.level + 1 < menu.shown.size() && menu.shown[at.level + 1].parent != at.position)
        ShutPopupWindows(menu, at.level + 1);
    const HMENU popup = menu.shown[at.level].menu;
    if (at.level + 1 == menu.shown.size()) {
        if (HighlightIn(menu, popup) != at.position) HighlightItem(menu, popup, at.position);
        if (IsPopupItem(popup, at.position)) OpenCascade(menu, at.level, at.position, false);
    }
}

void Mouse(OpenMenu& menu, const MSG& msg) {
    std::optional<std::size_t> title;
    const std::vector<RECT> titles = menu.system ? std::vector<RECT>() : TitleRects(menu.owner);
    for (std::size_t i = 0; i < titles.size(); ++i)
        if (Inside(titles[i], msg.pt)) title = i;
    const std::optional<PopupItem> item = PopupItemAt(menu, msg.pt);
    const bool onItem = item && !IsSeparator(menu, *item);
    switch (msg.message) {
        case WM_MOUSEMOVE:
            if (title && !menu.shown.empty() && *title != menu.title) OpenTitle(menu, *title, false);
            else if (onItem) PointAt(menu, *item);
            return;
        case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK:
            // A press on the open title closes the menu; on another title it opens that one.
            if (title && !(!menu.shown.empty() && *title == menu.title)) OpenTitle(menu, *title, false);
            else if (!item) Cancel(menu);
            return;
        case WM_LBUTTONUP: case WM_RBUTTONUP:
            if (onItem) {
                PointAt(menu, *item);
                const HMENU popup = menu.shown[item->level].menu;
                if (!IsPopupItem(popup, item->position)) ChooseItem(menu, popup, item->position, false);
            }
            return;
        default: return;
    }
}

}  // namespace

std::optional<std::size_t> MenuBarTitleAt(HWND window, POINT screen) {
    const std::vector<RECT> titles = TitleRects(window);
    for (std::size_t i = 0; i < titles.size(); ++i)
        if (Inside(titles[i], screen)) return i;
    return std::nullopt;
}

void PersonInput(OpenMenu& menu, const MSG& msg) {
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN)
        Key(menu, msg.wParam);
    else if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST)
        Mouse(menu, msg);
}

namespace {

// The menu loop while the person works the menu; without a person at a display, the menu closes
// after an idle turn that brought no input. Then the menu closes.
void RunForPerson(OpenMenu& menu) {
    while (!menu.ended) {
        const std::size_t worked = menu.inputsWorked;
        Idle(menu);
        if (menu.ended || queue::HasInput() || queue::WaitForLiveUser()) continue;
        if (menu.inputsWorked == worked) Cancel(menu);
    }
    if (IsWindow(menu.owner) && GetCapture() == menu.owner) ReleaseCapture();
    LeaveBar(menu);
    Close(menu);
}

// Greys the system menu's items that the window's state does not allow.
void EnableSystemItems(HWND owner, HMENU menu) {
    const DWORD style = static_cast<DWORD>(GetWindowLong(owner, GWL_STYLE));
    const bool iconic = IsIconic(owner), zoomed = IsZoomed(owner);
    auto enable = [&](UINT command, bool allowed) {
        EnableMenuItem(menu, command, MF_BYCOMMAND | (allowed ? MF_ENABLED : MF_GRAYED));
    };
    enable(SC_RESTORE, iconic || zoomed);
    enable(SC_MINIMIZE, !iconic && (style & WS_MINIMIZEBOX));
    enable(SC_MAXIMIZE, !zoomed && (style & WS_MAXIMIZEBOX));
}

// The system-menu box at the left end of the caption, on the screen.
RECT SystemBoxRect(HWND owner) {
    RECT window{};
    GetWindowRect(owner, &window);
    POINT client{0, 0};
    ClientToScreen(owner, &client);
    const int captionBottom = client.y - (GetMenu(owner) ? GetSystemMetrics(SM_CYMENU) : 0);
    return RECT{client.x, window.top, client.x + GetSystemMetrics(SM_CYCAPTION), captionBottom - 1};
}

}  // namespace

void TrackMenuBar(HWND owner, std::optional<POINT> click, char letter) {
    const HMENU bar = GetMenu(owner);
    if (!bar || !IsWindowEnabled(owner) || GetMenuItemCount(bar) <= 0) return;
    std::optional<std::size_t> first = std::size_t{0};
    if (click) first = MenuBarTitleAt(owner, *click);
    if (letter) first = ItemWithMnemonic(bar, letter);
    if (!first) return;

    MenuUp up(owner, bar, false);
    OpenMenu& menu = up.menu();
    menu.byPerson = true;
    SetCapture(owner);
    SendMessage(owner, WM_INITMENU, bar.value(), 0);
    if (click || letter)
        OpenTitle(menu, *first, letter != 0);
    else
        SelectTitle(menu, *first);
    RunForPerson(menu);
}

void TrackSystemMenu(HWND owner) {
    const HMENU system = GetSystemMenu(owner, FALSE);
    if (!system || !IsWindowEnabled(owner)) return;
    MenuUp up(owner, system, false);
    OpenMenu& menu = up.menu();
    menu.byPerson = true;
    menu.system = true;
    SendMessage(owner, WM_INITMENU, system.value(), 0);
    EnableSystemItems(owner, system);
    SendMessage(owner, WM_INITMENUPOPUP, system.value(), MAKELPARAM(0, TRUE));
    if (!IsWindow(owner)) return;
    SetCapture(owner);
    ShowPopupWindow(menu, system, PopupOpener{SystemBoxRect(owner), false}, 0);
    if (auto first = NextItem(system, std::nullopt, 1)) HighlightItem(menu, system, *first);
    RunForPerson(menu);
}

bool StepAlong(OpenMenu& menu, const std::vector<ItemPlace>& path, std::size_t depth) {
    const ItemPlace& place = path[depth];
    if (depth == 0) {
        OpenTitle(menu, place.position, false);
        return true;
    }
    if (menu.shown.size() < depth || menu.shown[depth - 1].menu != place.menu) return false;
    if (depth + 1 == path.size())
        HighlightItem(menu, place.menu, place.position);
    else
        OpenCascade(menu, depth - 1, place.position, false);
    return true;
}

void LeaveBar(OpenMenu& menu) {
    ShutPopupWindows(menu, 0);
    if (IsWindow(menu.owner) && !menu.system) LightTitle(menu, static_cast<std::size_t>(-1));
}

bool MenuKey(HWND window, UINT message, WPARAM key, LPARAM bits) {
    HWND top = window;
    while (top && (GetWindowLong(top, GWL_STYLE) & WS_CHILD)) top = GetParent(top);
    const bool altDown = (static_cast<DWORD>(bits) & 0x20000000u) != 0;
    if (top && message == WM_SYSKEYDOWN && altDown && key == VK_SPACE &&
        (GetWindowLong(top, GWL_STYLE) & WS_SYSMENU)) {
        SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        return true;
    }
    if (!top || !GetMenu(top)) return false;
    if (message == WM_SYSKEYDOWN) {
        if (key == VK_F10 && !altDown) {
            SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU, 0);
            return true;
        }
        if (altDown && key < 0x80 && std::isalnum(static_cast<int>(key))) {
            SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU, std::tolower(static_cast<int>(key)));
            return true;
        }
        return false;
    }
    // Alt alone takes the bar when it comes up with no other key pressed since it went down.
    if (message == WM_SYSKEYUP && key == VK_MENU && queue::LastKeyDown() == VK_MENU) {
        SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU, 0);
        return true;
    }
    return false;
}

}  // namespace layer::menus
