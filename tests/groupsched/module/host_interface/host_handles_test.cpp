// What the module asks of the host frame it kept: the current day, and the icon to show again
// when the new-requests state changes.
#include <gtest/gtest.h>

#include <vector>

#include "groupsched/data/state/host_handles.h"
#include "groupsched/module/module_window/new_request_icon.h"
#include "host/module_contract.h"
#include "win/windows.h"

namespace {

// An arbitrary day number that reaches GetHostDate only through the answer of FrameProc, so a
// match shows that the frame was asked.
constexpr LONG kToday = 46123;
std::vector<UINT> g_sent;

// Records just the two messages that the module sends to its host. Others, such as those of window
// creation, go to DefWindowProc unrecorded, so the tests can compare g_sent exactly.
LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == HM_GETCURRENTDATE || message == HM_MODULEICONCHANGED) {
        g_sent.push_back(message);
        return message == HM_GETCURRENTDATE ? kToday : 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class HostHandles : public testing::Test {
protected:
    void SetUp() override {
        g_sent.clear();
        WNDCLASS wc;
        wc.lpfnWndProc = FrameProc;
        wc.lpszClassName = "HandlesHostFrame";
        ASSERT_TRUE(RegisterClass(&wc));
        frame_ = CreateWindow("HandlesHostFrame", "Corvan", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, NULL, NULL, NULL,
                              nullptr);
        teamcal::SetHostHandles(frame_, HWND(), 12);
    }
    HWND frame_;
};

TEST_F(HostHandles, TheCurrentDayAndTheDatabaseComeFromTheHost) {
    EXPECT_EQ(GetHostDate(), kToday);
    EXPECT_EQ(g_sent, (std::vector<UINT>{HM_GETCURRENTDATE}));
    EXPECT_EQ(GetHostDatabase(), 12);
    EXPECT_EQ(teamcal::HostFrame(), frame_);
}

TEST_F(HostHandles, OnlyAChangeOfTheNewRequestsStateTellsTheHost) {
    EXPECT_EQ(HasNewRequests(), 0) << "clear from the start";
    struct Case {
        // The cases depend on their order, because the state carries over from one to the next: 0
        // repeats the starting state and is silent, 1 is a change, the second 1 is none, and 0 is
        // a change again.
        SHORT state;
        bool told;
    } cases[] = {{0, false}, {1, true}, {1, false}, {0, true}};
    for (const Case& c : cases) {
        g_sent.clear();
        SetNewRequestIcon(c.state);
        EXPECT_EQ(HasNewRequests(), c.state);
        EXPECT_EQ(g_sent, c.told ? std::vector<UINT>{HM_MODULEICONCHANGED} : std::vector<UINT>{}) << c.state;
    }
}

}  // namespace
