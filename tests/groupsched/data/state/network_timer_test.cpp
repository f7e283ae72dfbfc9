#include "groupsched/data/state/network_timer.h"

#include <gtest/gtest.h>

#include "module_window.h"
#include "win/scripted_user.h"

namespace {

int g_ticks = 0;
void CALLBACK CountTick(HWND, UINT, UINT, DWORD) { ++g_ticks; }

TEST(NetworkTimer, StartsStopsAndTicksThroughItsProcedure) {
    g_ticks = 0;
    EXPECT_EQ(teamcal::NetworkTimerId(), -1);
    EXPECT_FALSE(teamcal::StopNetworkTimer());
    teamcal::SetNetworkTimerProc(CountTick);
    EXPECT_GT(teamcal::StartNetworkTimer(), 0);
    EXPECT_TRUE(teamcal::IsNetworkTimerRunning());
    layer::AdvanceClock(3000);
    EXPECT_EQ(g_ticks, 3);
    EXPECT_TRUE(teamcal::StopNetworkTimer());
    EXPECT_EQ(teamcal::NetworkTimerId(), -1);
    layer::AdvanceClock(3000);
    EXPECT_EQ(g_ticks, 3);
    EXPECT_FALSE(teamcal::StopNetworkTimer());
}

TEST(NetworkTimer, BoxRoutineStopsTheTimerWhileTheBoxIsUp) {
    HWND window = testsupport::MakeModuleWindow();
    struct Case {
        bool running;
        const char* caption;
        const char* shown;
    } cases[] = {{true, nullptr, "Group Scheduling"}, {false, "Other", "Other"}};
    for (const Case& c : cases) {
        layer::ClearRecording();
        if (c.running) teamcal::StartNetworkTimer();
        bool runningWhileUp = true;
        layer::script::ExpectBox("Saved.")
            .Inspect("timer", [&](HWND) { runningWhileUp = teamcal::IsNetworkTimerRunning(); })
            .Then(layer::script::Answer(IDNO));
        EXPECT_EQ(teamcal::TimerMessageBox(window, "Saved.", c.caption, MB_YESNO | MB_ICONQUESTION), IDNO);
        EXPECT_FALSE(runningWhileUp);
        EXPECT_EQ(teamcal::IsNetworkTimerRunning(), c.running);  // started again only when it ran
        auto boxes = layer::RecordedOf("box");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, c.shown);
        EXPECT_EQ(boxes[0].flags, MB_YESNO | MB_ICONQUESTION);
        EXPECT_EQ(boxes[0].window, window);
        teamcal::StopNetworkTimer();
    }
}

}  // namespace
