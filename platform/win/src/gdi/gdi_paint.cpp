// BeginPaint and EndPaint: erasing, validating and the paint context clipped to the update area.
#include "gdi/gdi_context.h"
#include "win/message_queue.h"
#include "windows/window_manager.h"

using namespace layer::gdi;

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
    layer::wm::Window* w = layer::wm::Find(hwnd);
    if (w == nullptr || paint == nullptr) return NULL;
    RECT update = w->hasUpdate ? w->update : RECT{};
    bool erase = w->hasUpdate && w->erasePending;
    ValidateRect(hwnd, nullptr);
    DeviceContext dc;
    dc.kind = DcKind::Paint;
    dc.hwnd = hwnd;
    dc.paintArea = update;
    HDC hdc = AddDc(std::move(dc));
    *paint = PAINTSTRUCT{};
    paint->hdc = hdc;
    paint->rcPaint = update;
    // The background stays to be erased (fErase) when the window did not erase it.
    if (erase) paint->fErase = SendMessage(hwnd, WM_ERASEBKGND, HandleWord(hdc), 0) ? FALSE : TRUE;
    return hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    if (paint == nullptr) return FALSE;
    DeviceContext* dc = FindDc(paint->hdc);
    if (dc == nullptr || dc->kind != DcKind::Paint || dc->hwnd != hwnd) return FALSE;
    return RemoveDc(paint->hdc) ? TRUE : FALSE;
}
