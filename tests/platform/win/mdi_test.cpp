// The MDI client: creating, activating and destroying children.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win/mdi.h"
#include "win/windows.h"

namespace {

std::vector<std::string> g_events;

LRESULT CALLBACK ChildProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_MDIACTIVATE) {
        char title[16] = {};
        GetWindowText(hwnd, title, sizeof title);
        g_events.push_back(std::string(title) + (wp ? " activated" : " deactivated"));
    }
    if (msg == WM_CREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
        auto* mcs = static_cast<MDICREATESTRUCT*>(cs->lpCreateParams);
        g_events.push_back("create with " + std::to_string(mcs->lParam));
    }
    return DefMDIChildProc(hwnd, msg, wp, lp);
}

class Mdi : public testing::Test {
protected:
    void SetUp() override {
        g_events.clear();
        WNDCLASS wc;
        wc.lpfnWndProc = ChildProc;
        wc.lpszClassName = "MdiTestChild";
        ASSERT_NE(RegisterClass(&wc), 0);
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "MdiTestFrame";
        ASSERT_NE(RegisterClass(&wc), 0);
        frame = CreateWindow("MdiTestFrame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, NULL, NULL, NULL, nullptr);
        CLIENTCREATESTRUCT ccs;
        ccs.idFirstChild = 613;
        client = CreateWindow(WC_MDICLIENT, "", WS_CHILD | WS_VISIBLE, 0, 0, 600, 400, frame, ChildId(1), NULL, &ccs);
        ASSERT_TRUE(client);
        g_events.clear();
    }
    HWND Create(const char* title, LPARAM data) {
        MDICREATESTRUCT mcs;
        mcs.szClass = "MdiTestChild";
        mcs.szTitle = title;
        mcs.x = mcs.y = mcs.cx = mcs.cy = CW_USEDEFAULT;
        mcs.lParam = data;
        return HWND::FromValue(static_cast<WORD>(SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs))));
    }
    HWND frame;
    HWND client;
};

TEST_F(Mdi, ChildrenAreActivatedInTurnAndTheNextTakesOverOnDestroy) {
    HWND a = Create("a", 7);
    HWND b = Create("b", 8);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(GetDlgCtrlID(a), 613);
    EXPECT_EQ(GetDlgCtrlID(b), 614);
    LRESULT active = SendMessage(client, WM_MDIGETACTIVE, 0, 0);
    EXPECT_EQ(HandleFromWord<HWND>(LOWORD(active)), b);
    EXPECT_EQ(HIWORD(active), 0);
    SendMessage(client, WM_MDIMAXIMIZE, b.value(), 0);
    EXPECT_EQ(HIWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)), 1) << "the maximized flag";

    SendMessage(client, WM_MDIDESTROY, b.value(), 0);
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(HandleFromWord<HWND>(LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0))), a);
    std::vector<std::string> expected = {"create with 7", "a activated", "create with 8", "a deactivated",
                                         "b activated", "a activated"};
    EXPECT_EQ(g_events, expected);
}

TEST_F(Mdi, ClosingAChildDestroysItThroughTheClient) {
    HWND a = Create("a", 1);
    SendMessage(a, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(a));
    EXPECT_EQ(LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)), 0);
}

}  // namespace

namespace {

TEST_F(Mdi, FocusGivenToTheClientGoesOnToTheActiveChild) {
    HWND a = Create("a", 7);
    HWND b = Create("b", 8);
    SetFocus(frame);  // as when the frame is active again after a dialog
    SetFocus(client);
    EXPECT_EQ(GetFocus(), b);
    ShowWindow(b, SW_MINIMIZE);
    SetFocus(client);
    EXPECT_EQ(GetFocus(), client) << "a minimized child keeps no focus";
    EXPECT_TRUE(IsWindow(a));
}

}  // namespace
