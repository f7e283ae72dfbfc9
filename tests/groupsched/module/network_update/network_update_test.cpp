// The poll and the network update on the workgroup data library itself, where the module's own
// state (the logged-in flag, the timer, the tick count) can be set and read.
#include <gtest/gtest.h>

#include "groupsched/data/settings/group_settings.h"
#include "groupsched/data/state/network_timer.h"
#include "groupsched/module/network_update/network_update.h"
#include "groupsched/module/network_update/poll_timer.h"
#include "groupsched/data/members/new_request_flag.h"
#include "member_samples.h"
#include "module_window.h"
#include "script_checks.h"
#include "site_user_host.h"
#include "win/scripted_user.h"

namespace {

namespace script = layer::script;

constexpr std::uint32_t kMinute = 60'000;

// The user's new-request flag serves as the probe: a test raises it, and finding it down
// afterwards means that an update ran.
class NetworkUpdate : public testsupport::SiteUserTest {
protected:
    void SetUp() override {
        SiteUserTest::SetUp();
        // An update does nothing without a module window, so each test starts with one.
        testsupport::MakeModuleWindow();
    }
};

TEST_F(NetworkUpdate, NeedsTheModuleWindowAndTheLogIn) {
    struct Case {
        bool window;
        bool loggedIn;
        bool runs;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    // The row without a window has to stay last, because nothing in the loop sets the window
    // again.
    for (const Case& c : cases) {
        if (!c.window) teamcal::SetModuleWindow(HWND());
        teamcal::SetLoggedIn(c.loggedIn);
        RaiseFlag();
        teamcal::NetworkUpdate();
        EXPECT_EQ(FlagRaised(), !c.runs) << c.window << c.loggedIn;
    }
}

// Only a resource of the user has its flag raised: the update still walks the requests, the
// resource's among them, and clears that flag; the user's stays down.
TEST_F(NetworkUpdate, AResourcesFlagAloneRunsTheRequestWalks) {
    testsupport::SaveMember(site_.Site().c_str(), testsupport::Resource("Beamer", testsupport::kUser));
    ASSERT_TRUE(RaiseNewRequestFlag(0, "Beamer"));
    teamcal::NetworkUpdate();
    EXPECT_EQ(site_.Member("Beamer").newRequests, 0);
    EXPECT_FALSE(FlagRaised());
}

TEST_F(NetworkUpdate, TheHostsUpdateLeavesAStoppedTimerStoppedAndARunningOneRunning) {
    // The stopped case comes first, since the timer started for the second one is left running.
    for (bool running : {false, true}) {
        if (running) teamcal::StartNetworkTimer();
        RaiseFlag();
        teamcal::NetworkUpdateWithTimerStopped();
        EXPECT_FALSE(FlagRaised());
        EXPECT_EQ(teamcal::IsNetworkTimerRunning(), running);
    }
}

TEST_F(NetworkUpdate, TheIntervalIsKeptWithinAnHour) {
    struct Case {
        SHORT minutes;
        SHORT kept;
    } cases[] = {{10, 10}, {1, 1}, {60, 60}, {61, 60}, {546, 60}, {600, 60}, {0, 0}, {-5, 0}};
    // Values are held between 0 and 60: 61 becomes 60 and -5 becomes 0.
    for (const Case& c : cases) {
        teamcal::SetPollInterval(c.minutes);
        EXPECT_EQ(teamcal::PollInterval(), c.kept) << c.minutes;
    }
}

TEST_F(NetworkUpdate, PollingStartsWithTheSettingsInterval) {
    struct Case {
        int setting;
        SHORT interval;
    } cases[] = {{10, 10}, {0, 0}, {2000, 60}};
    for (const Case& c : cases) {
        SetNetworkInterval(c.setting);
        teamcal::StartPolling();
        EXPECT_EQ(teamcal::PollInterval(), c.interval) << c.setting;
        // The timer runs even with an interval of 0; it is stopped after each row so that the next
        // one starts without it.
        EXPECT_TRUE(teamcal::IsNetworkTimerRunning());
        teamcal::StopNetworkTimer();
    }
}

TEST_F(NetworkUpdate, PollingStartedAgainKeepsOneTimer) {
    teamcal::StartPolling();
    const short first = teamcal::NetworkTimerId();
    teamcal::StartPolling();
    // KillTimer fails for an id that no longer exists, so FALSE here means the second StartPolling
    // had already stopped the first timer.
    EXPECT_FALSE(KillTimer(HWND(), static_cast<UINT>(first))) << "the first timer was stopped";
    EXPECT_TRUE(teamcal::IsNetworkTimerRunning());
}

TEST_F(NetworkUpdate, AnIntervalOfZeroKeepsTheCounterStill) {
    SetNetworkInterval(0);
    teamcal::StartPolling();
    RaiseFlag();
    // Longer than the largest interval of 60 minutes, so any interval other than 0 would have
    // polled by now.
    layer::AdvanceClock(90 * kMinute);
    EXPECT_TRUE(teamcal::IsNetworkTimerRunning()) << "the timer ticks on";
    EXPECT_EQ(teamcal::PollTicks(), 0);
    EXPECT_TRUE(FlagRaised());
}

TEST_F(NetworkUpdate, AShorterIntervalThanTheTicksCountedPollsAtTheNextTick) {
    teamcal::StartPolling();  // the default ten minutes
    RaiseFlag();
    layer::AdvanceClock(5 * kMinute);
    // One tick a second: 5 minutes make 300.
    EXPECT_EQ(teamcal::PollTicks(), 300);
    EXPECT_TRUE(FlagRaised());
    teamcal::SetPollInterval(1);
    EXPECT_EQ(teamcal::PollTicks(), 300) << "the count is kept";
    // The count is already past the 60 ticks of the new interval, so the next tick must poll on
    // reaching or passing the limit, not only on meeting it exactly.
    layer::AdvanceClock(1000);
    EXPECT_FALSE(FlagRaised());
    EXPECT_EQ(teamcal::PollTicks(), 0);
    EXPECT_TRUE(teamcal::IsNetworkTimerRunning()) << "started again after the update";
}

TEST_F(NetworkUpdate, NoTickCountsWhileABoxIsUp) {
    SetNetworkInterval(1);
    teamcal::StartPolling();
    RaiseFlag();
    layer::AdvanceClock(30'000);
    // The box stays up for five whole intervals. The 30 ticks from before are neither added to nor
    // lost, so 30 more seconds afterwards make 60 and the update runs.
    script::ExpectBox("Saved.").Then(script::Wait(5 * kMinute)).Then(script::Answer(IDOK));
    teamcal::TimerMessageBox(teamcal::ModuleWindow(), "Saved.", nullptr, MB_OK);
    EXPECT_TRUE(FlagRaised()) << "no update ran while the box was up";
    EXPECT_EQ(teamcal::PollTicks(), 30);
    layer::AdvanceClock(30'000);
    EXPECT_FALSE(FlagRaised());
    EXPECT_SCRIPT_DONE();
}

}  // namespace
