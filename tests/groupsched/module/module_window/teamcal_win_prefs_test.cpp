// Group Scheduling Preferences (1020) and Change User Password (1021) in the module window: both
// run their dialogs with the poll timer stopped and without holding the site lock while the
// dialog waits. The poll follows the interval set in Preferences at once; Change User Password works on the
// workgroup of the selected line and does nothing without one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "groupsched/data/settings/group_settings.h"
#include "groupsched/module/preferences/preferences_resources.h"
#include "host/host_controls.h"
#include "module_window_probe.h"
#include "pump.h"
#include "site_lock_probe.h"
#include "site_user_window.h"
#include "test_host.h"
#include "win/layer.h"
#include "win/recorder.h"

namespace {

using testsupport::Command;
using testsupport::InChild;
using testsupport::TestHost;
namespace script = layer::script;

constexpr UINT kPreferences = 1020;
constexpr UINT kChangeUserPassword = 1021;
constexpr std::uint32_t kMinute = 60'000;

class WindowPreferences : public testsupport::SiteUserWindowTest {
protected:
    static HWND List(HWND window) { return WorkgroupList(window); }
    static bool Enabled(TestHost& host, HWND window, UINT command) {
        SendMessage(window, MM_UPDATEMENUSTATE, 0, 0);
        return (GetMenuState(GetMenu(host.Frame()), command, MF_BYCOMMAND) & MF_GRAYED) == 0;
    }
    // While a dialog waits: another process can have the site lock, and the poll timer is stopped.
    void ExpectLockFreeAndTimerStopped() const {
        EXPECT_EQ(testsupport::OtherProcessTakesSiteLock(site_.Site()), 0) << "the site lock is not held while the dialog waits";
        EXPECT_FALSE(layer::NextTimerDueMs());
    }
};

TEST_F(WindowPreferences, PreferencesRunsItsDialogAndThePollFollowsTheNewInterval) {
    SetNetworkInterval(10);
    InExpandedWindow([&](TestHost& host, HWND window) {
        EXPECT_TRUE(Enabled(host, window, kPreferences));
        script::Expectation& dialog =
            script::ExpectDialog(IDD_PREFERENCES)
                .Inspect("the timer stopped, the lock free", [this](HWND) { ExpectLockFreeAndTimerStopped(); })
                .Click(IDC_PREF_INTERVAL);
        for (int minutes = 10; minutes > 2; --minutes) dialog.Key(VK_DOWN);
        dialog.Click(IDOK);
        Command(window, kPreferences);
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(GetNetworkInterval(), 2);
        RaiseFlag();
        layer::AdvanceClock(2 * kMinute - 1000);
        EXPECT_TRUE(FlagRaised()) << "one second before the second minute";
        layer::AdvanceClock(1000);
        EXPECT_FALSE(FlagRaised()) << "the poll came at the new interval";
    });
}

TEST_F(WindowPreferences, ChangeUserPasswordWorksOnTheSelectedLinesWorkgroup) {
    InExpandedWindow([&](TestHost& host, HWND window) {
        EXPECT_TRUE(Enabled(host, window, kChangeUserPassword));
        const int lines = static_cast<int>(SendMessage(List(window), LB_GETCOUNT, 0, 0));
        ASSERT_GE(lines, 2) << "the workgroup and its members";
        SendMessage(List(window), LB_SETCURSEL, lines - 1, 0);
        script::ExpectDialog(IDD_CHANGE_PASSWORD)
            .Inspect("the timer stopped, the lock free", [this](HWND) { ExpectLockFreeAndTimerStopped(); })
            .Type(IDC_OLD_PASSWORD, testsupport::kUserPassword)
            .Type(IDC_NEW_PASSWORD, "LATER")
            .Type(IDC_CONFIRM_PASSWORD, "LATER")
            .Click(IDOK);
        Command(window, kChangeUserPassword);
        EXPECT_SCRIPT_DONE();
        EXPECT_TRUE(teamcal::LoginPasswordMatches(site_.Member(testsupport::kUser), "LATER"));
        EXPECT_TRUE(layer::NextTimerDueMs()) << "the timer runs again";
    });
}

TEST_F(WindowPreferences, ChangeUserPasswordWithNoLineSelectedDoesNothing) {
    InExpandedWindow([&](TestHost&, HWND window) {
        SendMessage(List(window), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        layer::ClearRecording();
        Command(window, kChangeUserPassword);
        EXPECT_TRUE(layer::RecordedOf("modal").empty());
        EXPECT_TRUE(teamcal::LoginPasswordMatches(site_.Member(testsupport::kUser), testsupport::kUserPassword));
    });
}

}  // namespace
