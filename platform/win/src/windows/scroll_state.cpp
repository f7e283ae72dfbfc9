// Scroll-bar state of windows (SB_HORZ, SB_VERT) and of scroll-bar controls (SB_CTL).
#include <algorithm>

#include "win/message_queue.h"
#include "windows/window_manager.h"

namespace {

// Stores range and position for the three bars a window record holds, and turns bars on and off
// through the window's style bits. The setters and getters go through StateOf, which gives null
// for a dead window or a bar outside SB_HORZ to SB_CTL, and they then answer with zeros or do
// nothing. Positions are kept inside the range whenever either one is set.
layer::wm::ScrollState* StateOf(HWND hwnd, int bar) {
    layer::wm::Window* w = layer::wm::Find(hwnd);
    if (w == nullptr || bar < SB_HORZ || bar > SB_CTL) return nullptr;
    return &w->scroll[bar];
}

void Redraw(HWND hwnd, BOOL redraw) {
    if (redraw) InvalidateRect(hwnd, nullptr, TRUE);
}

}  // namespace

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    layer::wm::ScrollState* s = StateOf(hwnd, bar);
    if (s == nullptr) return 0;
    int old = s->pos;
    // std::clamp needs its bounds in order, and a range may be given reversed: with min 100 and
    // max 0, position 120 becomes 100.
    s->pos = std::clamp(pos, std::min(s->min, s->max), std::max(s->min, s->max));
    Redraw(hwnd, redraw);
    return old;
}

int GetScrollPos(HWND hwnd, int bar) {
    layer::wm::ScrollState* s = StateOf(hwnd, bar);
    return s ? s->pos : 0;
}

void SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
    layer::wm::ScrollState* s = StateOf(hwnd, bar);
    if (s == nullptr) return;
    s->min = minPos;
    s->max = maxPos;
    // A narrower range pulls the position in: 80 becomes 50 when 0 to 100 shrinks to 0 to 50.
    s->pos = std::clamp(s->pos, std::min(minPos, maxPos), std::max(minPos, maxPos));
    Redraw(hwnd, redraw);
}

void GetScrollRange(HWND hwnd, int bar, LPINT minPos, LPINT maxPos) {
    layer::wm::ScrollState* s = StateOf(hwnd, bar);
    if (minPos) *minPos = s ? s->min : 0;
    if (maxPos) *maxPos = s ? s->max : 0;
}

void ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    layer::wm::Window* w = layer::wm::Find(hwnd);
    // With SB_CTL the window is itself the scroll bar, so it is shown or hidden as a whole.
    if (w == nullptr || bar == SB_CTL) {
        if (w != nullptr) ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
        return;
    }
    DWORD bits = bar == SB_HORZ ? WS_HSCROLL : bar == SB_VERT ? WS_VSCROLL : (WS_HSCROLL | WS_VSCROLL);
    DWORD old = w->style;
    w->style = show ? (w->style | bits) : (w->style & ~bits);
    // The style bits change the client area's size, so the window is told by WM_SIZE; a call that
    // changes no bit sends nothing.
    if (old != w->style) {
        RECT client;
        GetClientRect(hwnd, &client);
        SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
        InvalidateRect(hwnd, nullptr, TRUE);
    }
}

BOOL EnableScrollBar(HWND hwnd, int bar, UINT arrows) {
    (void)bar;
    (void)arrows;
    return IsWindow(hwnd);
}
