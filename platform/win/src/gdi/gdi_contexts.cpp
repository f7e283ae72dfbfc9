// Getting and releasing window, client and screen contexts; memory contexts.
#include "gdi/gdi_context.h"
#include "windows/window_manager.h"

using namespace layer::gdi;

namespace {

// Hands out contexts by choosing a kind and leaving the defaults and the table entry to AddDc, and
// takes them back through RemoveDc. A null window gives a screen context, whichever kind was asked
// for. Each of the two freeing calls checks the kind first, and paint contexts are refused by
// both.
HDC ForWindow(HWND hwnd, DcKind kind) {
    if (!hwnd) {
        DeviceContext dc;
        dc.kind = DcKind::Screen;
        return AddDc(std::move(dc));
    }
    if (layer::wm::Find(hwnd) == nullptr) return NULL;
    DeviceContext dc;
    dc.kind = kind;
    dc.hwnd = hwnd;
    return AddDc(std::move(dc));
}

}  // namespace

HDC GetDC(HWND hwnd) { return ForWindow(hwnd, DcKind::Client); }
HDC GetWindowDC(HWND hwnd) { return ForWindow(hwnd, DcKind::Window); }

int ReleaseDC(HWND hwnd, HDC hdc) {
    DeviceContext* dc = FindDc(hdc);
    // The window must be the one the context was obtained for.
    if (dc == nullptr || dc->kind == DcKind::Memory || dc->kind == DcKind::Paint || dc->hwnd != hwnd) return 0;
    return RemoveDc(hdc) ? 1 : 0;
}

HDC CreateCompatibleDC(HDC hdc) {
    // The given context is only checked for existence; nothing is taken from it.
    if (hdc && FindDc(hdc) == nullptr) return NULL;
    DeviceContext dc;
    dc.kind = DcKind::Memory;
    return AddDc(std::move(dc));
}

BOOL DeleteDC(HDC hdc) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr || dc->kind != DcKind::Memory) return FALSE;
    return RemoveDc(hdc) ? TRUE : FALSE;
}
