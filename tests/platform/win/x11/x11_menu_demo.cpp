// The menu demonstration window and its procedure.
#include "x11_menu_demo.h"

#include <cstdio>

#include "win/windows.h"

namespace x11menudemo {
namespace {

// Builds a framed window with two drop-down menus and prints the id of each command it receives.
// CreateMenuDemoWindow hands the finished bar to CreateWindow, and MenuDemoProc ends the message
// loop when the window is destroyed.
HMENU MakeMenuBar() {
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, kOpen, "&Open...");
    AppendMenu(file, MF_STRING | MF_CHECKED, kAutosave, "&Autosave\tCtrl+S");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING | MF_GRAYED, kPurge, "&Purge");
    HMENU edit = CreatePopupMenu();
    AppendMenu(edit, MF_STRING, kCopy, "&Copy");
    AppendMenu(edit, MF_STRING, kPaste, "&Paste");
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, file, "&File");
    AppendMenu(bar, MF_POPUP, edit, "&Edit");
    return bar;
}

LRESULT CALLBACK MenuDemoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            std::printf("command %u\n", static_cast<unsigned>(LOWORD(wParam)));
            // Output sent to a file is normally buffered until exit; the flush lets a reader see
            // each command while the program still runs.
            std::fflush(stdout);
            return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace

HWND CreateMenuDemoWindow() {
    WNDCLASS wc;
    wc.lpszClassName = "MenusOnX";
    wc.lpfnWndProc = MenuDemoProc;
    wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    RegisterClass(&wc);
    return CreateWindow("MenusOnX", kTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, kWindow.left, kWindow.top,
                        kWindow.right - kWindow.left, kWindow.bottom - kWindow.top, NULL, MakeMenuBar(), NULL,
                        nullptr);
}

// The bar lies directly above the client area, so half its height up from the client origin is its
// middle. With that origin at (64, 82) and a bar height of 20, x = 10 gives (74, 72).
POINT OnMenuBar(HWND window, int x) {
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    return POINT{origin.x + x, origin.y - GetSystemMetrics(SM_CYMENU) / 2};
}

}  // namespace x11menudemo
