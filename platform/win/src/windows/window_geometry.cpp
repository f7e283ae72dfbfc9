// Window rectangles, client areas, coordinate mapping, hit-testing and system metrics.
#include <algorithm>

#include "win/layer_checks.h"
#include "win/message_queue.h"
#include "windows/window_manager.h"
#include "windows/window_tree_check.h"

namespace layer::wm {
namespace {

// Computes where windows and their client areas lie and changes their position, size and z-order.
// A window stores only its rectangle in the parent's client coordinates; client areas and screen
// positions are worked out from it on each call, from the style bits and the fixed values of
// GetSystemMetrics. MoveWindow and BringWindowToTop go through SetWindowPos, which updates the
// record before it sends any message. Handlers may destroy windows, so code that continues after a
// message looks the window up again.
int FrameThickness(const Window& w) {
    if (w.style & WS_THICKFRAME) return GetSystemMetrics(SM_CXFRAME);
    if ((w.exStyle & WS_EX_DLGMODALFRAME) || (w.style & WS_CAPTION) == WS_DLGFRAME)
        return GetSystemMetrics(SM_CXDLGFRAME);
    if (w.style & WS_BORDER) return GetSystemMetrics(SM_CXBORDER);
    return 0;
}

// Right and bottom edges are outside, so two windows side by side never both contain a point.
bool Contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

RECT ScreenRect(const Window& w) {
    POINT origin = WindowOriginOnScreen(w);
    return RECT{origin.x, origin.y, origin.x + (w.rect.right - w.rect.left),
                origin.y + (w.rect.bottom - w.rect.top)};
}

// The deepest visible window under a screen point among the given windows (z-order, top first).
HWND HitTest(const std::vector<HWND>& candidates, POINT screen) {
    for (HWND hwnd : candidates) {
        Window* w = Find(hwnd);
        // The point is tested against each window in screen coordinates, and hidden windows are
        // passed over together with their children.
        if (w == nullptr || !(w->style & WS_VISIBLE) || !Contains(ScreenRect(*w), screen)) continue;
        // A window that answers HTTRANSPARENT lets the search go on to the siblings below it.
        if (SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y))) ==
            HTTRANSPARENT)
            continue;
        if ((w = Find(hwnd)) == nullptr) continue;
        POINT client = ClientOriginOnScreen(*w);
        RECT area = ClientAreaInWindow(*w);
        RECT clientOnScreen{client.x, client.y, client.x + (area.right - area.left),
                            client.y + (area.bottom - area.top)};
        // Children are tried only when the point lies in the client area; on the frame, caption or
        // scroll bars the window itself is the hit.
        if (Contains(clientOnScreen, screen))
            if (HWND inner = HitTest(w->children, screen)) return inner;
        return hwnd;
    }
    return NULL;
}

void SendSizeAndMove(HWND hwnd, bool sized, bool moved) {
    Window* w = Find(hwnd);
    if (w == nullptr) return;
    if (sized) {
        RECT client;
        GetClientRect(hwnd, &client);
        WPARAM kind = w->iconic ? SIZE_MINIMIZED : (w->zoomed ? SIZE_MAXIMIZED : SIZE_RESTORED);
        SendMessage(hwnd, WM_SIZE, kind, MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
    }
    // The WM_SIZE handler may have destroyed or moved the window, so it is looked up again and
    // WM_MOVE reports the position as it is now.
    if (moved && (w = Find(hwnd)) != nullptr)
        SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(w->rect.left), static_cast<WORD>(w->rect.top)));
}

}  // namespace

// Takes off the frame, then caption, menu and scroll bars. A 300 by 200 window with WS_THICKFRAME
// and WS_CAPTION has frame 4 and top 4 + 20 - 1 = 23, so its client area runs from (4, 23) to
// (296, 196). The menu counts only for windows without WS_CHILD. In a window too small for its
// parts the area shrinks to zero size, never to a negative one.
RECT ClientAreaInWindow(const Window& w) {
    RECT r{0, 0, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top};
    int frame = FrameThickness(w);
    r.left += frame;
    r.top += frame;
    r.right -= frame;
    r.bottom -= frame;
    if ((w.style & WS_CAPTION) == WS_CAPTION) r.top += GetSystemMetrics(SM_CYCAPTION) - 1;
    if (!(w.style & WS_CHILD) && w.menu) r.top += GetSystemMetrics(SM_CYMENU);
    if (w.style & WS_VSCROLL) r.right -= GetSystemMetrics(SM_CXVSCROLL);
    if (w.style & WS_HSCROLL) r.bottom -= GetSystemMetrics(SM_CYHSCROLL);
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    return r;
}

// Works up the tree together with ClientOriginOnScreen: each parent adds its own client origin
// until a window without a parent is reached. With the parent's client area at (104, 123) on
// screen, a child at (10, 10) starts at (114, 133).
POINT WindowOriginOnScreen(const Window& w) {
    POINT p{w.rect.left, w.rect.top};
    if (Window* parent = Find(w.parent)) {
        POINT client = ClientOriginOnScreen(*parent);
        p.x += client.x;
        p.y += client.y;
    }
    return p;
}

POINT ClientOriginOnScreen(const Window& w) {
    POINT origin = WindowOriginOnScreen(w);
    RECT area = ClientAreaInWindow(w);
    return POINT{origin.x + area.left, origin.y + area.top};
}

}  // namespace layer::wm

using namespace layer::wm;

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    return SetWindowPos(hwnd, NULL, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Window* w = Find(hwnd);
    if (w == nullptr) return FALSE;
    RECT old = w->rect;
    if (!(flags & SWP_NOMOVE)) {
        // Right and bottom are computed first because they need the old left and top to keep the
        // size.
        w->rect.right = x + (w->rect.right - w->rect.left);
        w->rect.bottom = y + (w->rect.bottom - w->rect.top);
        w->rect.left = x;
        w->rect.top = y;
    }
    if (!(flags & SWP_NOSIZE)) {
        w->rect.right = w->rect.left + std::max(cx, 0);
        w->rect.bottom = w->rect.top + std::max(cy, 0);
    }
    if (!(flags & SWP_NOZORDER)) {
        std::vector<HWND>& list = SiblingList(*w);
        // The window is taken out before the insertion point is sought: in A, B, C, placing A
        // after B gives B, A, C. HWND_TOP, or a handle that is not a sibling, is not found and
        // puts the window in front.
        list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
        if (insertAfter == HWND_BOTTOM) {
            list.push_back(hwnd);
        } else {
            auto at = std::find(list.begin(), list.end(), insertAfter);
            list.insert(at == list.end() ? list.begin() : at + 1, hwnd);
        }
        LAYER_CHECK(WindowLinksAreSound(hwnd));
    }
    bool moved = old.left != w->rect.left || old.top != w->rect.top;
    bool sized = (old.right - old.left) != (w->rect.right - w->rect.left) ||
                 (old.bottom - old.top) != (w->rect.bottom - w->rect.top);
    if (!(flags & SWP_NOREDRAW) && (moved || sized)) {
        InvalidateRect(hwnd, nullptr, TRUE);
        // The parent repaints the area the window occupied before the move; old is already in the
        // parent's client coordinates.
        if (HWND parent = w->parent) InvalidateRect(parent, &old, TRUE);
    }
    if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, SW_SHOWNA);
    if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
    // Sent last, when rectangle, z-order and visibility are settled, and only for what really
    // changed.
    SendSizeAndMove(hwnd, sized, moved);
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
    Window* w = Find(hwnd);
    if (w == nullptr || rect == nullptr) return FALSE;
    POINT origin = WindowOriginOnScreen(*w);
    *rect = RECT{origin.x, origin.y, origin.x + (w->rect.right - w->rect.left),
                 origin.y + (w->rect.bottom - w->rect.top)};
    return TRUE;
}

BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL hasMenu) { return AdjustWindowRectEx(rect, style, hasMenu, 0); }

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL hasMenu, DWORD exStyle) {
    if (rect == nullptr) return FALSE;
    // Measure the non-client area on a window of zero client size.
    Window probe;
    probe.style = style;
    probe.exStyle = exStyle;
    probe.menu = hasMenu ? HMENU::FromValue(1) : HMENU();
    // The probe is large enough that no part is clamped, so its margins are the true ones. For a
    // thick frame with caption, a rectangle (0, 0, 200, 100) grows to (-4, -23, 204, 104).
    probe.rect = RECT{0, 0, 1000, 1000};
    RECT area = ClientAreaInWindow(probe);
    rect->left -= area.left;
    rect->top -= area.top;
    rect->right += 1000 - area.right;
    rect->bottom += 1000 - area.bottom;
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
    Window* w = Find(hwnd);
    if (w == nullptr || rect == nullptr) return FALSE;
    RECT area = ClientAreaInWindow(*w);
    *rect = RECT{0, 0, area.right - area.left, area.bottom - area.top};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
    Window* w = Find(hwnd);
    if (w == nullptr || point == nullptr) return FALSE;
    POINT origin = ClientOriginOnScreen(*w);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
    Window* w = Find(hwnd);
    if (w == nullptr || point == nullptr) return FALSE;
    POINT origin = ClientOriginOnScreen(*w);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

// A null or unknown handle, like the desktop, has origin (0, 0), so its points are screen
// coordinates. From a client origin of (100, 50) to one of (30, 20), each point shifts by (70,
// 30), and the same shift is returned packed in two words.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    POINT fromOrigin{0, 0};
    POINT toOrigin{0, 0};
    if (Window* f = Find(from); f != nullptr && from != GetDesktopWindow()) fromOrigin = ClientOriginOnScreen(*f);
    if (Window* t = Find(to); t != nullptr && to != GetDesktopWindow()) toOrigin = ClientOriginOnScreen(*t);
    int dx = fromOrigin.x - toOrigin.x;
    int dy = fromOrigin.y - toOrigin.y;
    for (UINT i = 0; i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    return static_cast<int>(MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy)));
}

HWND WindowFromPoint(POINT screenPoint) {
    HWND hit = HitTest(TopLevelWindows(), screenPoint);
    return hit ? hit : GetDesktopWindow();
}

// Looks at direct children only, and hidden ones count too. Their rectangles are already in the
// parent's client coordinates, so the point needs no conversion. A point outside the client area
// gives NULL, one on no child gives the parent.
HWND ChildWindowFromPoint(HWND parent, POINT clientPoint) {
    Window* w = Find(parent);
    if (w == nullptr) return NULL;
    RECT client;
    GetClientRect(parent, &client);
    if (!(clientPoint.x >= 0 && clientPoint.y >= 0 && clientPoint.x < client.right && clientPoint.y < client.bottom))
        return NULL;
    for (HWND child : w->children) {
        Window* c = Find(child);
        if (c != nullptr && Contains(c->rect, clientPoint)) return child;
    }
    return parent;
}

BOOL BringWindowToTop(HWND hwnd) {
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Fixed values, independent of the real display. The client area computation uses them, so
// changing one moves client areas and the results of AdjustWindowRect as well. Unknown indexes
// give 0.
int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN: case SM_CXFULLSCREEN: return 1024;
        case SM_CYSCREEN: return 768;
        case SM_CYFULLSCREEN: return 768 - 20;
        case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL: return 17;
        case SM_CYVTHUMB: case SM_CXHTHUMB: return 17;
        case SM_CYCAPTION: return 20;
        case SM_CXBORDER: case SM_CYBORDER: return 1;
        case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 4;
        case SM_CXFRAME: case SM_CYFRAME: return 4;
        case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
        case SM_CYMENU: return 18;
        case SM_CXMIN: return 100;
        case SM_CYMIN: return 26;
        case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: return 4;
        default: return 0;
    }
}
