// The poll as the host's message loop runs it: the loaded module counts the seconds of its timer
// and runs the network update every NETWORKINTERVAL minutes, which clears the user's new-request
// flag and walks his requests.
#include <gtest/gtest.h>

#include <string>

#include "byte_holder.h"
#include "pump.h"
#include "groupsched/data/settings/group_settings.h"
#include "groupsched/data/site/site_lock.h"
#include "site_directory.h"
#include "site_user_host.h"
#include "test_host.h"
#include "win/recorder.h"

namespace {

using testsupport::InChild;
using testsupport::TestHost;

constexpr std::uint32_t kMinute = 60'000;

class Poll : public testsupport::SiteUserTest {};

TEST_F(Poll, TheUpdateRunsAtTheIntervalsMinuteAndNotBefore) {
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        ASSERT_TRUE(host.Loaded());
        host.Open();
        ASSERT_TRUE(host.MakeWindow());
        testsupport::PumpMessages();  // the update that follows the window's creation
        for (int round = 0; round < 2; ++round) {
            RaiseFlag();
            layer::AdvanceClock(10 * kMinute - 1000);
            EXPECT_TRUE(FlagRaised()) << "one second before the tenth minute, round " << round;
            layer::AdvanceClock(1000);
            EXPECT_FALSE(FlagRaised()) << "at the tenth minute the update cleared the flag, round " << round;
        }
    });
}

TEST_F(Poll, NoUpdateRunsWhileThereIsNothingToRunItFor) {
    struct Case {
        const char* what;
        int interval;
        bool window;
        bool closeWindow;
    } cases[] = {
        {"NETWORKINTERVAL 0 switches polling off", 0, true, false},
        {"no module window", 10, false, false},
        {"the module window was closed", 10, true, true},
    };
    for (const Case& c : cases) {
        SetNetworkInterval(c.interval);
        InChild([&] {
            TestHost host(SettingsFile(), Database());
            ASSERT_TRUE(host.Loaded());
            host.Open();
            if (c.window) {
                HWND window = host.MakeWindow();
                ASSERT_TRUE(window);
                testsupport::PumpMessages();  // the update that follows the window's creation
                if (c.closeWindow) SendMessage(host.Client(), WM_MDIDESTROY, window.value(), 0);
            }
            RaiseFlag();
            layer::AdvanceClock(30 * kMinute);
            EXPECT_TRUE(FlagRaised()) << c.what;
            host.Close();
            layer::AdvanceClock(30 * kMinute);
            EXPECT_TRUE(FlagRaised()) << c.what << ", after CLOSEMODULE";
        });
    }
}

TEST_F(Poll, TheHostsNetworkUpdateRunsAtOnceAndGivesUpSilentlyOnABusySite) {
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        ASSERT_TRUE(host.Loaded());
        host.Open();
        ASSERT_TRUE(host.MakeWindow());
        testsupport::PumpMessages();
        RaiseFlag();

        testsupport::ByteHolder holder(site_.Site(), kSiteLockByte);  // another process holds the site lock
        ASSERT_TRUE(holder.Held());
        layer::ClearRecording();
        EXPECT_EQ(host.Notify(UM_NETWORKUPDATE), 0u);
        EXPECT_TRUE(FlagRaised()) << "the site lock was not had";
        EXPECT_TRUE(layer::RecordedOf("box").empty()) << "and nothing was said";
        EXPECT_TRUE(holder.Release());

        EXPECT_EQ(host.Notify(UM_NETWORKUPDATE), 0u);
        EXPECT_FALSE(FlagRaised());
        EXPECT_TRUE(layer::RecordedOf("box").empty());
    });
}

TEST_F(Poll, ASettingsPathTooLongForTheBufferIsCutAndEndsInNul) {
    // The host fills all 80 bytes without a NUL; the module reads the first 79 characters, here
    // the name of a link to the user's settings file, which asks for a poll every minute.
    SetNetworkInterval(1);
    const std::string directory = site_.Site() + "../";
    const std::string link = directory + std::string(79 - directory.size(), 'x');
    ASSERT_EQ(link.size(), 79u);
    std::filesystem::create_symlink(SettingsFile(), link);
    InChild([&] {
        TestHost host(link + "TAIL", Database());
        ASSERT_TRUE(host.Loaded());
        EXPECT_EQ(host.Open(), 1);
        ASSERT_TRUE(host.MakeWindow());
        testsupport::PumpMessages();
        RaiseFlag();
        layer::AdvanceClock(kMinute);
        EXPECT_FALSE(FlagRaised());
    });
}

TEST_F(Poll, UnloadingTheLibraryStopsItsTimer) {
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        ASSERT_TRUE(host.Loaded());
        const LONG_PTR hostProcedure = GetWindowLongPtr(host.Frame(), GWL_WNDPROC);
        host.Open();
        host.Close();
        host.Unload();
        // The loader may keep the library mapped (the sanitizers' runtime does); once it is gone,
        // no timer of it may be left.
        if (!GetModuleHandle("TEAMCAL.DLL")) {
            EXPECT_FALSE(layer::NextTimerDueMs()) << "the poll timer was stopped";
        }
        EXPECT_TRUE(IsWindow(host.Frame())) << "the host's frame stays";
        EXPECT_EQ(GetWindowLongPtr(host.Frame(), GWL_WNDPROC), hostProcedure);
        host.Messages().clear();
        EXPECT_EQ(SendMessage(host.Frame(), HM_GETCURRENTDATE, 0, 0), testsupport::kHostToday);
        // A tick left behind would call into the unloaded library and end this process.
        layer::AdvanceClock(30 * kMinute);
    });
}

}  // namespace
