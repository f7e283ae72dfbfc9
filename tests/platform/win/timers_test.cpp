// Timers on the virtual clock.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "win/windows.h"

namespace {

std::vector<UINT> g_fired;

void CALLBACK RecordTimer(HWND, UINT, UINT id, DWORD) { g_fired.push_back(id); }

void CALLBACK KillSelfAfterThree(HWND hwnd, UINT, UINT id, DWORD) {
    g_fired.push_back(id);
    if (g_fired.size() == 3) KillTimer(hwnd, id);
}

class Timers : public testing::Test {
protected:
    void SetUp() override { g_fired.clear(); }
};

TEST_F(Timers, ThreeTimersFireTheRightNumberOfTimesInOrder) {
    UINT second = SetTimer(NULL, 0, 1000, RecordTimer);
    UINT fast = SetTimer(NULL, 0, 10, RecordTimer);
    UINT minute = SetTimer(NULL, 0, 60000, RecordTimer);
    ASSERT_NE(second, 0u);
    ASSERT_NE(fast, second);
    ASSERT_NE(minute, fast);

    layer::AdvanceClock(120000);

    std::map<UINT, int> counts;
    for (UINT id : g_fired) ++counts[id];
    EXPECT_EQ(counts[second], 120);
    EXPECT_EQ(counts[fast], 12000);
    EXPECT_EQ(counts[minute], 2);

    // 99 fast ticks up to 990 ms; at 1 s the first second tick and the hundredth fast tick fall
    // together, and the older timer comes first.
    for (int i = 0; i < 99; ++i) ASSERT_EQ(g_fired[i], fast) << i;
    EXPECT_EQ(g_fired[99], second);
    EXPECT_EQ(g_fired[100], fast);
    // The last events at t = 120 s: second, fast, minute in creation order.
    std::vector<UINT> tail(g_fired.end() - 3, g_fired.end());
    EXPECT_EQ(tail, (std::vector<UINT>{second, fast, minute}));
    EXPECT_EQ(GetTickCount(), 120000u);
}

TEST_F(Timers, TimerKilledInItsOwnHandlerFiresNoMore) {
    UINT id = SetTimer(NULL, 0, 100, KillSelfAfterThree);
    layer::AdvanceClock(10000);
    EXPECT_EQ(g_fired, (std::vector<UINT>{id, id, id}));
    EXPECT_FALSE(KillTimer(NULL, id));
}

TEST_F(Timers, WindowTimerPostsWmTimerAndDiesWithItsWindow) {
    static int ticks = 0;
    ticks = 0;
    WNDCLASS wc;
    wc.lpszClassName = "TimerTarget";
    wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_TIMER && w == 7) ++ticks;
        return DefWindowProc(h, m, w, l);
    };
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND hwnd = CreateWindow("TimerTarget", "", WS_OVERLAPPED, 0, 0, 10, 10, NULL, NULL, NULL, nullptr);
    EXPECT_EQ(SetTimer(hwnd, 7, 250, nullptr), 7u);
    layer::AdvanceClock(1000);
    EXPECT_EQ(ticks, 4);
    DestroyWindow(hwnd);
    layer::AdvanceClock(1000);
    EXPECT_EQ(ticks, 4);
    EXPECT_FALSE(KillTimer(hwnd, 7));
}

TEST_F(Timers, LateTimerCoalescesIntoOneMessage) {
    UINT id = SetTimer(NULL, 0, 100, RecordTimer);
    Sleep(1000);  // the clock moves on without anyone pumping
    MSG msg;
    int timerMessages = 0;
    while (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_TIMER) ++timerMessages;
        DispatchMessage(&msg);
    }
    EXPECT_EQ(timerMessages, 1);
    EXPECT_EQ(g_fired, (std::vector<UINT>{id}));
}

TEST_F(Timers, NextDueTimeIsTheEarliestTimersAndMovesAsTheyFire) {
    EXPECT_FALSE(layer::NextTimerDueMs()) << "no timer, nothing due";
    const std::int64_t start = layer::NowMs();
    const UINT slow = SetTimer(NULL, 0, 500, RecordTimer);
    const UINT fast = SetTimer(NULL, 0, 200, RecordTimer);
    EXPECT_EQ(layer::NextTimerDueMs(), start + 200);
    layer::AdvanceClock(200);
    EXPECT_EQ(layer::NextTimerDueMs(), start + 400) << "the fast timer's next turn";
    KillTimer(NULL, fast);
    EXPECT_EQ(layer::NextTimerDueMs(), start + 500);
    KillTimer(NULL, slow);
    EXPECT_FALSE(layer::NextTimerDueMs());
}

}  // namespace
