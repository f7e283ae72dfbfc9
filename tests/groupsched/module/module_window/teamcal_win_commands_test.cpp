// The module window's commands, from the host's menu and from the button bar: the menu states and
// check marks online and offline, the status-bar prompts of the buttons, the panes the Inbox and
// Outbox commands move between, the site lock the commands take, Locate Group Files, Capture,
// Get New Requests, Refresh Schedules and the help.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "byte_holder.h"
#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/connection/connection_resources.h"
#include "groupsched/data/settings/integer_setting.h"
#include "groupsched/data/settings/site_path.h"
#include "groupsched/data/site/site_lock.h"
#include "host/kvhost.h"
#include "host/kvproc.h"
#include "module_window_probe.h"
#include "pump.h"
#include "scratch_home.h"
#include "site_directory.h"
#include "site_user_host.h"
#include "test_host.h"

namespace {

using testsupport::ChildRect;
using testsupport::Command;
using testsupport::InChild;
using testsupport::TestHost;
namespace script = layer::script;

// Each test gets its window in a child process, so a step can leave panes open, a menu changed or
// a command sent without affecting the next test's window.
class WindowCommands : public testsupport::SiteUserTest {
protected:
    // The window of the logged-in user, after the update that follows its creation.
    HWND MakeWindow(TestHost& host) {
        // The host is opened before the window is made, and the messages are pumped before the
        // handle is returned. A test that raises the flag or clears the recording afterwards
        // therefore doesn't catch the effects of the opening.
        host.Open();
        HWND window = host.MakeWindow();
        testsupport::PumpMessages();
        return window;
    }
    // In a child process: the body with the host and the logged-in user's window.
    void InWindow(const std::function<void(TestHost&, HWND)>& body) {
        // An ASSERT in this lambda leaves only the lambda. If the module doesn't load or the
        // window isn't made, the body is skipped and the failure is reported from the child.
        InChild([&] {
            TestHost host(SettingsFile(), Database());
            ASSERT_TRUE(host.Loaded());
            HWND window = MakeWindow(host);
            ASSERT_TRUE(window);
            body(host, window);
        });
    }
};

// One menu item as the tests see it: its command id, whether it can be chosen and whether it
// carries a check mark.
struct MenuState {
    UINT id;
    bool enabled;
    bool checked;
};

// Reads the items named in the expected list, in its order, so the two vectors compare row by row.
// GetMenuState returns all bits set for an id the menu lacks, which reads here as greyed and
// checked. No row of States has that pair, so a missing item fails the comparison.
std::vector<MenuState> StatesOf(HMENU menu, const std::vector<MenuState>& expected) {
    std::vector<MenuState> states;
    for (const MenuState& e : expected) {
        const UINT state = GetMenuState(menu, e.id, MF_BYCOMMAND);
        states.push_back({e.id, (state & MF_GRAYED) == 0, (state & MF_CHECKED) != 0});
    }
    return states;
}

// EXPECT_EQ on two vectors of MenuState needs this operator for their elements.
bool operator==(const MenuState& a, const MenuState& b) {
    return a.id == b.id && a.enabled == b.enabled && a.checked == b.checked;
}
// GoogleTest finds this by argument type and prints a row as, for example, "1016 enabled checked"
// instead of its raw bytes.
void PrintTo(const MenuState& s, std::ostream* os) {
    *os << s.id << (s.enabled ? " enabled" : " greyed") << (s.checked ? " checked" : "");
}

// The menu after the window opened with no pane and all members shown, then after each command.
// Offline, without the site, the commands that take the site lock cannot have it and do nothing.
struct MenuStep {
    const char* what;
    // Sent before the states are read; 0 reads the menu as the window opened.
    UINT command;  // 0: none
    std::vector<MenuState> online;
    std::vector<MenuState> offline;
};

// Only the check marks of 1015, 1016 and 1019 vary between steps. What is greyed stays the same
// throughout, online and offline: 1002, 1005, 1018 and 40026. A command that the missing site
// keeps from working, such as 1016, is thus still enabled.
std::vector<MenuState> States(bool viewAll, bool inbox, bool outbox) {
    return {{1001, true, false},  {1002, false, false}, {1003, true, false},  {1005, false, false},
            {1009, true, false},  {1010, true, false},  {1012, true, false},  {1015, true, viewAll},
            {1016, true, inbox},  {1018, false, false}, {1019, true, outbox}, {1020, true, false},
            {1021, true, false},  {40026, false, false}};
}

// The steps build on each other in one window. Online, Outbox replaces the inbox opened one step
// earlier; offline that inbox never opened, yet the outbox still does. All Members then goes off
// online only, so the last step ends with 1015 unchecked online and checked offline.
const MenuStep kMenuSteps[] = {
    {"as opened", 0, States(true, false, false), States(true, false, false)},
    {"Inbox", 1016, States(true, true, false), States(true, false, false)},
    {"Outbox", 1019, States(true, false, true), States(true, false, true)},
    {"All Members off", 1015, States(false, false, true), States(true, false, true)},
    {"Outbox off", 1019, States(false, false, false), States(true, false, false)},
};

TEST_F(WindowCommands, TheMenuGreysWhatTheWindowCannotRunYetAndChecksWhatIsOnOnlineAndOffline) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        // Both passes must start with all members shown, and the online pass ends with them off.
        WriteIntegerSetting(kViewAllUsers, 1);
        // The path is not set back, so the offline pass has to come last.
        if (!online) SetSitePath((site_.Site() + "gone/").c_str());
        InChild([&] {
            TestHost host(SettingsFile(), Database());
            ASSERT_TRUE(host.Loaded());
            HMENU menu = host.Menu();
            SetMenu(host.Frame(), menu);
            // The box comes up while the window is being opened, so its answer must be queued
            // before MakeWindow.
            if (!online) script::ExpectBox(teamcal::kSiteMissingString.text).Then(script::Answer(IDOK));
            HWND window = MakeWindow(host);
            ASSERT_TRUE(window);
            for (const MenuStep& step : kMenuSteps) {
                if (step.command != 0) Command(window, step.command);
                // The check marks are refreshed on this message, so it goes out after each command
                // and before the states are read.
                EXPECT_EQ(SendMessage(window, MM_UPDATEMENUSTATE, 0, 0), 0);
                const std::vector<MenuState>& expected = online ? step.online : step.offline;
                EXPECT_EQ(StatesOf(menu, expected), expected) << step.what;
            }
        });
    }
}

// Walks through four commands in one window: none to inbox, inbox to outbox, outbox to inbox,
// inbox to none. A pane's command closes it when it is showing and otherwise swaps it in, and both
// settings must follow at once.
TEST_F(WindowCommands, InboxAndOutboxMoveBetweenNoPaneAndEitherAndWriteTheirSettings) {
    InWindow([&](TestHost&, HWND window) {
        Command(window, 1016);
        // Kept as the reference for both swaps below, so the test depends on no fixed pane size.
        const auto inboxPlace = ChildRect(window, testsupport::kInboxId);
        ASSERT_TRUE(inboxPlace);
        EXPECT_TRUE(ChildRect(window, testsupport::kBoxSplitterId));
        EXPECT_EQ(ReadIntegerSetting(kInbox), 1);

        Command(window, 1019);
        EXPECT_FALSE(ChildRect(window, testsupport::kInboxId));
        EXPECT_EQ(ChildRect(window, testsupport::kOutboxId), inboxPlace) << "the outbox takes the inbox's place";
        EXPECT_EQ(ReadIntegerSetting(kInbox), 0);
        EXPECT_EQ(ReadIntegerSetting(kOutbox), 1);

        Command(window, 1016);
        EXPECT_FALSE(ChildRect(window, testsupport::kOutboxId));
        EXPECT_EQ(ChildRect(window, testsupport::kInboxId), inboxPlace) << "and the inbox the outbox's";
        EXPECT_EQ(ReadIntegerSetting(kInbox), 1);
        EXPECT_EQ(ReadIntegerSetting(kOutbox), 0);

        Command(window, 1016);
        EXPECT_FALSE(ChildRect(window, testsupport::kInboxId));
        EXPECT_FALSE(ChildRect(window, testsupport::kBoxSplitterId));
        const SIZE client = testsupport::ClientSize(window);
        // With the pane and its splitter gone, the schedule view takes the whole client area below
        // the button bar. In a client area of 600 by 400 its rectangle runs from (0, kBarHeight)
        // to (600, 400).
        EXPECT_EQ(ChildRect(window, testsupport::kScheduleViewId),
                  (RECT{0, testsupport::kBarHeight, client.cx, client.cy}));
        EXPECT_EQ(ReadIntegerSetting(kInbox), 0);
    });
}

TEST_F(WindowCommands, ABusySiteOffersRetryAndCancelNamingTheOperationAndCancelChangesNothing) {
    struct Case {
        UINT command;
        // The words the box must contain between "The " and " operation", as in "The view inbox
        // operation".
        const char* operation;
    } cases[] = {{1016, "view inbox"}, {1009, "get new requests"}, {1010, "refresh schedules"},
                 {1015, "view all users"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        WriteIntegerSetting(kViewAllUsers, 1);
        // Every case gets a fresh process and window, so no pane or lock count carries over.
        InChild([&] {
            TestHost host(SettingsFile(), Database());
            ASSERT_TRUE(host.Loaded());
            HMENU menu = host.Menu();
            SetMenu(host.Frame(), menu);
            HWND window = MakeWindow(host);
            ASSERT_TRUE(window);
            // An update lowers the flag, so it is raised only after the opening update has run.
            // Finding it still up after the cancel shows that the command did not get as far as
            // updating.
            RaiseFlag();
            // The byte is taken after the window has opened, so the opening itself is not blocked.
            // The holder lives to the end of the lambda and keeps the site busy during the
            // command.
            testsupport::ByteHolder holder(site_.Site(), kSiteLockByte);
            ASSERT_TRUE(holder.Held());
            script::ExpectBoxContaining(std::string("The ") + c.operation + " operation")
                .Then(script::Answer(IDCANCEL));
            Command(window, c.command);
            EXPECT_SCRIPT_DONE();
            EXPECT_FALSE(ChildRect(window, testsupport::kInboxId));
            EXPECT_TRUE(FlagRaised()) << "no update ran";
            SendMessage(window, MM_UPDATEMENUSTATE, 0, 0);
            // This matters most for 1015: a cancelled All Members must leave its check mark on.
            EXPECT_EQ(GetMenuState(menu, 1015, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
            EXPECT_EQ(ReadIntegerSetting(kInbox), 0);
            // An attempt that was given up must leave no count behind on the lock.
            EXPECT_EQ(teamcal::SiteLockDepth(), 0);
        });
    }
}

// Presses and releases each button separately, because the prompt belongs to the press and the
// action to the release. All cases share one window, so each has to leave it without a pane.
TEST_F(WindowCommands, EachButtonShowsItsPromptWhilePressedAndOnlyTheAvailableOnesWork) {
    struct Case {
        // Position on the bar, counted from 0. Positions 2, 5 and 8 show only the general prompt,
        // and releasing them opens nothing.
        int index;
        const char* hint;
        UINT pane;  // the pane that the click shows, 0 for none
    } cases[] = {
        {0, "Show the user's schedule or workgroup's members", 0},
        {1, "Disconnect from user or collapse workgroup", 0},
        {2, "Group Scheduling", 0},
        {3, "Display the personal inbox", testsupport::kInboxId},
        {4, "Display the personal outbox", testsupport::kOutboxId},
        {5, "Group Scheduling", 0},
        {6, "Create a workgroup appointment", 0},
        {7, "Delete an appointment", 0},
        {8, "Group Scheduling", 0},
        {9, "Group Scheduling Help", 0},
    };
    InWindow([&](TestHost& host, HWND window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.index);
            // Messages and recorded calls are cleared per case, so the counts of 1 and 2 below
            // belong to this button alone.
            host.Messages().clear();
            layer::ClearRecording();
            const POINT at = testsupport::ButtonOnScreen(window, c.index);
            layer::input::MouseDown(at);
            testsupport::PumpMessages();
            auto status = testsupport::MessagesOf(host.Messages(), HM_SETSTATUSTEXT);
            ASSERT_EQ(status.size(), 1u);
            EXPECT_STREQ(reinterpret_cast<const char*>(status[0].lParam), c.hint);
            // Queued between press and release, since the release is what opens the dialog.
            if (c.index == 6) script::ExpectDialog(112).Click(IDCANCEL);  // Create Group Appointment
            layer::input::MouseUp(at);
            testsupport::PumpMessages();
            status = testsupport::MessagesOf(host.Messages(), HM_SETSTATUSTEXT);
            // The list was not cleared after the press: entry 0 is still the prompt and entry 1 is
            // the text sent on release, a single space.
            ASSERT_EQ(status.size(), 2u);
            EXPECT_STREQ(reinterpret_cast<const char*>(status[1].lParam), " ") << "the release clears it";
            EXPECT_EQ(ChildRect(window, testsupport::kInboxId).has_value(), c.pane == testsupport::kInboxId);
            EXPECT_EQ(ChildRect(window, testsupport::kOutboxId).has_value(), c.pane == testsupport::kOutboxId);
            // The pane's command works as a toggle, so sending it once more closes what the click
            // opened. After button 3 that is 1016, after button 4 it is 1019.
            if (c.pane != 0) Command(window, c.pane == testsupport::kInboxId ? 1016 : 1019);  // hidden again
            const auto help = layer::RecordedOf("help");
            if (c.index == 9) {
                ASSERT_EQ(help.size(), 1u);
                EXPECT_EQ(help[0].caption, "CORVAN50.HLP");
                EXPECT_EQ(help[0].flags, HELP_CONTEXT);
                EXPECT_EQ(help[0].value, 6030);
            } else if (c.index == 6) {
                ASSERT_EQ(help.size(), 1u) << "closing the dialog closes its help";
                EXPECT_EQ(help[0].flags, HELP_QUIT);
            } else {
                EXPECT_TRUE(help.empty());
            }
        }
    });
}

TEST_F(WindowCommands, ThePaneButtonStaysDownWhileItsPaneShowsAlsoAfterLocateGroupFiles) {
    // Written before the window is made, so the window opens with the inbox showing and button 3
    // already down.
    WriteIntegerSetting(kInbox, 1);
    InWindow([&](TestHost&, HWND window) {
        // The dialog is cancelled, so the command changes no directory and any change in the
        // buttons would come from running it.
        auto locate = [&] {
            script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY).Click(IDCANCEL);
            Command(window, 1012);
            EXPECT_SCRIPT_DONE();
        };
        const auto inboxDown = testsupport::ButtonLook(window, 3);
        const auto outboxUp = testsupport::ButtonLook(window, 4);
        locate();
        EXPECT_EQ(testsupport::ButtonLook(window, 3), inboxDown) << "Locate Group Files leaves it down";
        EXPECT_EQ(testsupport::ButtonLook(window, 4), outboxUp);

        Command(window, 1019);
        const auto inboxUp = testsupport::ButtonLook(window, 3);
        const auto outboxDown = testsupport::ButtonLook(window, 4);
        // Proves that up and down really look different; without this, the equal looks after
        // locate() would show nothing.
        EXPECT_NE(inboxUp, inboxDown);
        EXPECT_NE(outboxUp, outboxDown);
        locate();
        EXPECT_EQ(testsupport::ButtonLook(window, 3), inboxUp);
        EXPECT_EQ(testsupport::ButtonLook(window, 4), outboxDown) << "Locate Group Files leaves it down";
    });
}

TEST_F(WindowCommands, CaptureReportsTheMembersCaptured) {
    InWindow([&](TestHost&, HWND window) {
        layer::ClearRecording();
        script::ExpectBox("0 users captured.").Then(script::Answer(IDOK));
        Command(window, 1017);
        EXPECT_SCRIPT_DONE();
        const auto boxes = layer::RecordedOf("box");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Capture Complete");
        // The mask keeps only the button set, so an icon flag would not fail the check.
        EXPECT_EQ(boxes[0].flags & MB_TYPEMASK, static_cast<DWORD>(MB_OK));
    });
}

TEST_F(WindowCommands, GetNewRequestsRunsTheUpdateAndRefreshAlsoPublishesTheSchedule) {
    InWindow([&](TestHost&, HWND window) {
        RaiseFlag();
        Command(window, 1009);
        EXPECT_FALSE(FlagRaised());

        // Publishing starts today, so a day three days ahead falls inside the published range.
        const LONG day = kvproc_date_text_to_day(kvproc_today_text()) + 3;  // publishing starts today
        TAGAPPOINTSTRUCT record{};
        std::snprintf(record.description, sizeof record.description, "%s", "Dentist");
        record.date = day;
        record.startSlot = 40;
        record.length = 2;
        record.kind = HOST_APPOINTMENT_KIND_NORMAL;
        APPTCHANGENOTIFY told{};
        // The appointment goes straight into the host's database, so it is the refresh below that
        // has to publish it.
        ASSERT_TRUE(kvhost_user_add_appointment(Database(), &record, &told));
        // Get New Requests has already lowered the flag; raising it again shows that Refresh
        // Schedules runs the update too.
        RaiseFlag();
        layer::ClearRecording();
        Command(window, 1010);
        EXPECT_FALSE(FlagRaised());
        std::vector<WGAPPOINTMENT*> published;
        LoadMemberAppointments(0, testsupport::kUser, day, published);
        ASSERT_EQ(published.size(), 1u);
        EXPECT_STREQ(published[0]->description, "Dentist");
        // The loaded appointments belong to the caller, so they are deleted here, after the
        // description has been compared.
        for (WGAPPOINTMENT* appointment : published) delete appointment;
        EXPECT_EQ(teamcal::SiteLockDepth(), 0);
    });
}

TEST_F(WindowCommands, HelpButtonAndCurrentTopicOpenTheirTopics) {
    InWindow([&](TestHost&, HWND window) {
        layer::ClearRecording();
        Command(window, 1000);
        Command(window, 523);
        // These are sent straight to the window, past any greying in the menu such as that of 1018
        // and 40026. The recordings are read afterwards, so two help calls in total mean that none
        // of these ids opened a topic, a box or a dialog.
        for (UINT nothing : {1004u, 1008u, 1014u, 1001u, 1018u, 40026u}) Command(window, nothing);
        const auto help = layer::RecordedOf("help");
        ASSERT_EQ(help.size(), 2u);
        EXPECT_EQ(help[0].value, 6030);
        EXPECT_EQ(help[1].value, 6010);
        EXPECT_TRUE(layer::RecordedOf("box").empty());
        EXPECT_TRUE(layer::RecordedOf("modal").empty());
    });
}

// Has only a scratch home with its settings file, with no site and no logged-in user, for the
// window as it opens without workgroups.
class WindowWithoutWorkgroups : public testing::Test {
protected:
    void SetUp() override { teamcal::SetHostSettingsFile(home_.SettingsFile()); }
    testsupport::ScratchHome home_;
};

TEST_F(WindowWithoutWorkgroups, OnlyHelpWorksFromTheBar) {
    InChild([&] {
        TestHost host(home_.SettingsFile());
        ASSERT_TRUE(host.Loaded());
        host.Open();
        HWND window = host.MakeWindowWithoutSite();
        ASSERT_TRUE(window);
        testsupport::PumpMessages();
        layer::ClearRecording();
        // Leaves out positions 2, 5 and 8, which have no action in the full window either. Of
        // these seven clicks only the one on 9 may be recorded as help.
        for (int index : {0, 1, 3, 4, 6, 7, 9}) {
            layer::input::Click(testsupport::ButtonOnScreen(window, index));
            testsupport::PumpMessages();
        }
        EXPECT_FALSE(ChildRect(window, testsupport::kInboxId));
        EXPECT_FALSE(ChildRect(window, testsupport::kOutboxId));
        EXPECT_EQ(layer::RecordedOf("help").size(), 1u) << "Help alone";
        // The click on button 3 must not store the inbox as shown when no pane could open.
        EXPECT_EQ(ReadIntegerSetting(kInbox), 0);
    });
}

}  // namespace
