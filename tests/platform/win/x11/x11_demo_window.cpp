// The demonstration window and its procedure.
#include "x11_demo_window.h"

#include <cstdio>

#include "win/windows.h"
#include "x11_demo_layout.h"

namespace x11demo {
namespace {

void ReportTyped(HWND window) {
    char text[128] = {};
    GetDlgItemText(window, kEditId, text, sizeof text);
    std::printf("typed: %s\n", text);
    std::fflush(stdout);
}

void CreateChild(HWND parent, const char* className, const char* text, DWORD style, const RECT& r, int id) {
    CreateWindow(className, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 parent, ChildId(static_cast<WORD>(id)), NULL, nullptr);
}

void OnButton(HWND window) {
    // The count lives in the window's user data, so that each window starts afresh.
    const LONG_PTR clicks = GetWindowLongPtr(window, GWL_USERDATA) + 1;
    SetWindowLongPtr(window, GWL_USERDATA, clicks);
    if (clicks == 1) {
        SetDlgItemText(window, kButtonId, kPressedText);
        return;
    }
    ReportTyped(window);
    PostQuitMessage(kSecondClickExitCode);
}

LRESULT CALLBACK DemoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(lParam) != BN_CLICKED) return 0;
            if (LOWORD(wParam) == kButtonId) OnButton(window);
            if (LOWORD(wParam) == kBoxButtonId && MessageBox(window, kBoxText, kTitle, MB_OK) == IDOK)
                SetDlgItemText(window, kBoxAnswerId, kBoxAnsweredText);
            return 0;
        case WM_TIMER:
            KillTimer(window, static_cast<UINT>(wParam));
            SetDlgItemText(window, kTimerTextId, kTimerFiredText);
            return 0;
        case WM_DESTROY:
            // No quit is posted: the display's loop ends by itself once the last top-level
            // window is gone.
            ReportTyped(window);
            return 0;
        default: return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace

HWND CreateDemoWindow() {
    WNDCLASS wc;
    wc.lpszClassName = "LayerOnX";
    wc.lpfnWndProc = DemoProc;
    wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    RegisterClass(&wc);
    const RECT& r = kWindow;
    HWND window = CreateWindow("LayerOnX", kTitle, WS_POPUP | WS_VISIBLE, r.left, r.top, r.right - r.left,
                               r.bottom - r.top, NULL, NULL, NULL, nullptr);
    CreateChild(window, "button", kButtonText, BS_PUSHBUTTON, kButton, kButtonId);
    CreateChild(window, "edit", "", WS_BORDER | ES_AUTOHSCROLL, kEdit, kEditId);
    CreateChild(window, "static", kWaitingText, SS_LEFT, kTimerText, kTimerTextId);
    CreateChild(window, "button", kBoxButtonText, BS_PUSHBUTTON, kBoxButton, kBoxButtonId);
    CreateChild(window, "static", "", SS_LEFT, kBoxAnswer, kBoxAnswerId);
    SetFocus(GetDlgItem(window, kEditId));
    SetTimer(window, 1, kTimerMs, nullptr);
    return window;
}

}  // namespace x11demo
