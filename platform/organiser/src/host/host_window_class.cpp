#include "host_window_class.h"

void RegisterHostWindowClass(const char* className, WNDPROC procedure) {
    WNDCLASS wc;
    if (GetClassInfo(GetModuleHandle(nullptr), className, &wc)) return;
    wc = WNDCLASS{};
    wc.lpfnWndProc = procedure;
    wc.hInstance = GetModuleHandle(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = HBRUSH(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = className;
    RegisterClass(&wc);
}
