// Windows: creation messages, the tree, destruction order, subclassing, retrieval order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win/windows.h"

namespace {

std::vector<std::string> g_log;

std::string Name(HWND hwnd) {
    char text[64] = {};
    GetWindowText(hwnd, text, sizeof text);
    return text;
}

LRESULT CALLBACK LoggingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_CREATE: g_log.push_back("create " + Name(hwnd)); break;
        case WM_SIZE: g_log.push_back("size " + Name(hwnd)); break;
        case WM_SHOWWINDOW: g_log.push_back(std::string(wp ? "show " : "hide ") + Name(hwnd)); break;
        case WM_DESTROY: g_log.push_back("destroy " + Name(hwnd)); break;
        case WM_NCDESTROY: g_log.push_back("ncdestroy " + Name(hwnd)); break;
        case WM_USER: g_log.push_back("posted " + std::to_string(wp)); return 0;
        case WM_PAINT: g_log.push_back("paint " + Name(hwnd)); break;
        case WM_TIMER: g_log.push_back("timer"); return 0;
        default: break;
    }
    return DefWindowProc(hwnd, msg, wp, lp);
}

class Windows : public testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        WNDCLASS wc;
        wc.lpszClassName = "Logging";
        wc.lpfnWndProc = LoggingProc;
        wc.cbWndExtra = 8;
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    HWND Make(const char* name, HWND parent, DWORD style, WORD id = 0) {
        return CreateWindow("logging", name, style, 10, 20, 200, 100, parent, parent ? ChildId(id) : NULL, NULL, nullptr);
    }
};

TEST_F(Windows, CreationSendsCreateSizeAndShowAndDestructionRunsParentFirst) {
    HWND top = Make("top", NULL, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND child = Make("child", top, WS_CHILD | WS_VISIBLE, 5);
    ASSERT_TRUE(top && child);
    EXPECT_EQ(GetParent(child), top);
    EXPECT_EQ(GetDlgItem(top, 5), child);
    EXPECT_EQ(GetDlgCtrlID(child), 5);
    EXPECT_TRUE(IsChild(top, child));

    g_log.erase(g_log.begin(), g_log.begin());
    DestroyWindow(top);
    std::vector<std::string> expected = {"create top", "size top", "show top", "create child", "size child",
                                         "show child", "hide top", "destroy top", "hide child", "destroy child",
                                         "ncdestroy child", "ncdestroy top"};
    EXPECT_EQ(g_log, expected);
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(child));
}

TEST_F(Windows, StaleHandlesAreRejected) {
    HWND first = Make("first", NULL, WS_OVERLAPPED);
    DestroyWindow(first);
    HWND second = Make("second", NULL, WS_OVERLAPPED);
    EXPECT_NE(first, second);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(SendMessage(first, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_FALSE(PostMessage(first, WM_USER, 0, 0));
    EXPECT_FALSE(SetWindowText(first, "x"));
}

TEST_F(Windows, ClientAreaExcludesFrameCaptionAndScrollBars) {
    HWND top = CreateWindow("logging", "t", WS_CAPTION | WS_VSCROLL, 0, 0, 300, 200, NULL, NULL, NULL, nullptr);
    RECT client;
    GetClientRect(top, &client);
    // Caption windows have a one-pixel border; the caption is 20 high including its bottom line.
    EXPECT_EQ(client.right, 300 - 2 - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(client.bottom, 200 - 2 - (GetSystemMetrics(SM_CYCAPTION) - 1));
    HWND child = CreateWindow("logging", "c", WS_CHILD, 7, 9, 50, 40, top, ChildId(1), NULL, nullptr);
    POINT p{0, 0};
    ClientToScreen(child, &p);
    EXPECT_EQ(p.x, 1 + 7);
    EXPECT_EQ(p.y, 1 + 19 + 9);
    ScreenToClient(top, &p);
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 9);
}

LRESULT CALLBACK Subclass(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
WNDPROC g_previous = nullptr;
LRESULT CALLBACK Subclass(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_USER) g_log.push_back("subclass saw " + std::to_string(wp));
    return CallWindowProc(g_previous, hwnd, msg, wp, lp);
}

TEST_F(Windows, SubclassingThroughTheWindowProcedureLong) {
    HWND hwnd = Make("w", NULL, WS_OVERLAPPED);
    g_previous = reinterpret_cast<WNDPROC>(SetWindowLongPtr(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(Subclass)));
    EXPECT_EQ(g_previous, LoggingProc);
    g_log.clear();
    SendMessage(hwnd, WM_USER, 3, 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"subclass saw 3", "posted 3"}));
    EXPECT_EQ(SetWindowLong(hwnd, GWL_WNDPROC, 1), 0) << "a procedure does not fit a 32-bit long";
    SetWindowLong(hwnd, 4, 0x12345678);
    EXPECT_EQ(GetWindowLong(hwnd, 4), 0x12345678);
    EXPECT_EQ(GetWindowLong(hwnd, 6), 0) << "out of the extra bytes";
}

TEST_F(Windows, RetrievalOrderIsPostedThenPaintThenTimer) {
    HWND hwnd = Make("w", NULL, WS_OVERLAPPED | WS_VISIBLE);
    SetTimer(hwnd, 1, 10, nullptr);
    layer::SleepMs(20);
    PostMessage(hwnd, WM_USER, 1, 0);
    PostMessage(hwnd, WM_USER, 2, 0);
    g_log.clear();
    MSG msg;
    while (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    EXPECT_EQ(g_log, (std::vector<std::string>{"posted 1", "posted 2", "paint w", "timer"}));
}

TEST_F(Windows, GetMessageEndsWhenNothingCanArrive) {
    PostMessage(NULL, WM_USER, 0, 0);
    MSG msg;
    EXPECT_TRUE(GetMessage(&msg, NULL, 0, 0));
    EXPECT_EQ(msg.message, WM_USER);
    EXPECT_FALSE(GetMessage(&msg, NULL, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
}

TEST_F(Windows, FocusMovesWithKillAndSetFocus) {
    HWND top = Make("top", NULL, WS_OVERLAPPED | WS_VISIBLE);
    HWND a = Make("a", top, WS_CHILD | WS_VISIBLE, 1);
    HWND b = Make("b", top, WS_CHILD | WS_VISIBLE, 2);
    SetFocus(a);
    EXPECT_EQ(GetFocus(), a);
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(GetActiveWindow(), top);
    DestroyWindow(b);
    EXPECT_EQ(GetFocus(), HWND());
}

}  // namespace
