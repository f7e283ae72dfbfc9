// Composition: children over their parent's client area, top-level windows over the desktop.
#include <strings.h>

#include <algorithm>

#include "gdi/gdi_colours.h"
#include "screen/gdi_screen_overlay.h"
#include "screen/gdi_window_surfaces.h"
#include "screen/surface_compose.h"
#include "windows/window_manager.h"

namespace layer::gdi {
namespace {

RECT Intersect(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool FramesOthers(const wm::Window& w) {
    constexpr DWORD kButtonKind = 0x0F;
    constexpr DWORD kGroupBox = 0x07;
    return (w.exStyle & WS_EX_TRANSPARENT) ||
           (strcasecmp(w.windowClass->name.c_str(), "button") == 0 && (w.style & kButtonKind) == kGroupBox);
}

// Draws the window at (x, y) of dest, within clip, and its visible children bottom first.
void Place(Surface& dest, HWND hwnd, int x, int y, RECT clip) {
    const wm::Window* w = wm::Find(hwnd);
    const Surface* s = WindowSurface(hwnd);
    if (w == nullptr || s == nullptr) return;
    RECT area = Intersect(clip, RECT{x, y, x + s->width, y + s->height});
    for (int py = std::max(area.top, 0); py < std::min(area.bottom, dest.height); ++py)
        for (int px = std::max(area.left, 0); px < std::min(area.right, dest.width); ++px)
            dest.Set(px, py, s->At(px - x, py - y));
    RECT client = wm::ClientAreaInWindow(*w);
    RECT childClip = Intersect(area, RECT{x + client.left, y + client.top, x + client.right, y + client.bottom});
    // Bottom first; windows that only frame others (group boxes, transparent windows) go below
    // every sibling, as they let the controls they frame show through.
    std::vector<HWND> children(w->children.rbegin(), w->children.rend());
    std::stable_partition(children.begin(), children.end(), [](HWND child) {
        const wm::Window* c = wm::Find(child);
        return c != nullptr && FramesOthers(*c);
    });
    for (HWND child : children) {
        const wm::Window* c = wm::Find(child);
        if (c == nullptr || !(c->style & WS_VISIBLE)) continue;
        Place(dest, child, x + client.left + c->rect.left, y + client.top + c->rect.top, childClip);
    }
}

}  // namespace

Surface ComposeWindow(HWND hwnd) {
    const Surface* s = WindowSurface(hwnd);
    if (s == nullptr) return Surface{};
    Surface picture(s->format, s->width, s->height, 0);
    Place(picture, hwnd, 0, 0, picture.Bounds());
    return picture;
}

Surface ComposeScreen() {
    PixelFormat format = ScreenFormat();
    Surface screen(format, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                   PixelOf(GetSysColor(COLOR_BACKGROUND), format, HPALETTE()));
    std::vector<HWND> tops = wm::TopLevelWindows();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        const wm::Window* w = wm::Find(*it);
        if (w == nullptr || !(w->style & WS_VISIBLE)) continue;
        Place(screen, *it, w->rect.left, w->rect.top, screen.Bounds());
    }
    ApplyScreenOverlay(screen);
    return screen;
}

}  // namespace layer::gdi
