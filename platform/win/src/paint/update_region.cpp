// The update region of each window: what needs painting, and WM_PAINT on request.
#include <algorithm>
#include <set>

#include "paint/paint_frame.h"
#include "win/layer.h"
#include "win/message_queue.h"
#include "windows/window_manager.h"

namespace {

RECT Union(const RECT& a, const RECT& b) {
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

RECT Intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (r.right <= r.left || r.bottom <= r.top) return RECT{};
    return r;
}

// Windows whose frame needs painting with their next WM_PAINT.
std::set<HWND>& FramesToPaint() {
    static std::set<HWND> frames;
    return frames;
}

const layer::ResetPart reset{[] { FramesToPaint().clear(); }};

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

void InvalidateTree(layer::wm::Window& w, const RECT& area, bool erase) {
    RECT client{};
    GetClientRect(w.self, &client);
    RECT part = Intersect(area, client);
    if (IsEmpty(part)) return;
    w.update = w.hasUpdate ? Union(w.update, part) : part;
    w.hasUpdate = true;
    w.erasePending = w.erasePending || erase;
    // Children lying under the area need painting too.
    for (HWND child : w.children) {
        layer::wm::Window* c = layer::wm::Find(child);
        if (c == nullptr) continue;
        RECT inChild = Intersect(part, c->rect);
        if (IsEmpty(inChild)) continue;
        RECT childArea = layer::wm::ClientAreaInWindow(*c);
        int dx = c->rect.left + childArea.left;
        int dy = c->rect.top + childArea.top;
        InvalidateTree(*c, RECT{inChild.left - dx, inChild.top - dy, inChild.right - dx, inChild.bottom - dy}, erase);
    }
}

}  // namespace

BOOL InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase) {
    if (!hwnd) {
        // NULL means every window.
        for (HWND top : layer::wm::TopLevelWindows()) InvalidateRect(top, nullptr, erase);
        return TRUE;
    }
    layer::wm::Window* w = layer::wm::Find(hwnd);
    if (w == nullptr) return FALSE;
    RECT client{};
    GetClientRect(hwnd, &client);
    // The whole window: its frame may have changed too (shown, sized, a new state or text).
    if (rect == nullptr) layer::paint::MarkFrameForPainting(hwnd);
    InvalidateTree(*w, rect ? *rect : client, erase != 0);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, LPCRECT rect) {
    layer::wm::Window* w = layer::wm::Find(hwnd);
    if (w == nullptr) return FALSE;
    // The region is kept as one rectangle: validating part of it validates it only when the part
    // covers it all.
    if (rect == nullptr || (rect->left <= w->update.left && rect->top <= w->update.top &&
                            rect->right >= w->update.right && rect->bottom >= w->update.bottom)) {
        w->hasUpdate = false;
        w->update = RECT{};
        w->erasePending = false;
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase) {
    layer::wm::Window* w = layer::wm::Find(hwnd);
    if (w == nullptr) return FALSE;
    if (rect != nullptr) *rect = w->hasUpdate ? w->update : RECT{};
    (void)erase;
    return w->hasUpdate ? TRUE : FALSE;
}

void UpdateWindow(HWND hwnd) {
    layer::wm::Window* w = layer::wm::Find(hwnd);
    if (w == nullptr) return;
    if (w->hasUpdate && w->redraw && layer::wm::IsShownOnScreen(*w)) {
        layer::paint::SendFramePaintIfMarked(hwnd);
        SendMessage(hwnd, WM_PAINT, 0, 0);
    }
    if ((w = layer::wm::Find(hwnd)) == nullptr) return;
    std::vector<HWND> children = w->children;
    for (HWND child : children) UpdateWindow(child);
}

namespace layer::paint {

void MarkFrameForPainting(HWND hwnd) {
    // Marks of windows destroyed before they were painted go now and then.
    constexpr std::size_t kPruneAt = 64;
    if (FramesToPaint().size() >= kPruneAt) std::erase_if(FramesToPaint(), [](HWND h) { return !IsWindow(h); });
    FramesToPaint().insert(hwnd);
}

void SendFramePaintIfMarked(HWND hwnd) {
    if (FramesToPaint().erase(hwnd) == 0) return;
    SendMessage(hwnd, WM_NCPAINT, 1, 0);
}

}  // namespace layer::paint
