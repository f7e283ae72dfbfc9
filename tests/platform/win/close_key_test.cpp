// Alt+F4 closes the top-level window it is pressed in, as the window manager's close does: the
// window gets WM_CLOSE, from the window itself or from a child that has the focus, and a window
// that a modal keeps disabled is not closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win/input.h"
#include "win/message_queue.h"
#include "win/windows.h"

namespace {

int g_closes = 0;

LRESULT CALLBACK CountingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) ++g_closes;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void Pump() {
    MSG msg;
    while (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

void PressAltF4() {
    layer::input::KeyDown(VK_MENU);
    layer::input::PressKey(VK_F4);
    layer::input::KeyUp(VK_MENU);
    Pump();
}

TEST(CloseKey, AltF4ClosesTheActiveTopLevelWindowUnlessItIsDisabled) {
    WNDCLASS wc;
    wc.lpszClassName = "CloseKeyTest";
    wc.lpfnWndProc = CountingProc;
    ASSERT_NE(RegisterClass(&wc), 0);
    struct Case {
        const char* what;
        bool focusInChild;
        bool disabled;
        bool closed;
    };
    const std::vector<Case> cases = {
        {"the window has the focus", false, false, true},
        {"a child of it has the focus", true, false, true},
        {"a modal keeps it disabled", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_closes = 0;
        HWND top = CreateWindow("CloseKeyTest", "Top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, NULL, HMENU(),
                                HINSTANCE(), nullptr);
        ASSERT_TRUE(top);
        HWND child = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, top, ChildId(1), HINSTANCE(),
                                  nullptr);
        Pump();
        SetFocus(c.focusInChild ? child : top);
        if (c.disabled) EnableWindow(top, FALSE);
        PressAltF4();
        EXPECT_EQ(g_closes, c.closed ? 1 : 0);
        EXPECT_EQ(IsWindow(top) == FALSE, c.closed);
        if (IsWindow(top)) DestroyWindow(top);
    }
}

}  // namespace
