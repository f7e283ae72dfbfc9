// Connecting to a member's schedule: the member's passwords decide the access (asked in the
// Password dialog with the poll timer stopped), the own line needs none, a member gone from the
// site is told, and the member's day is loaded.
#include <gtest/gtest.h>

#include "groupsched/data/state/network_timer.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/schedule_view/member_access.h"
#include "groupsched/module/schedule_view/schedule_view_resources.h"
#include "groupsched/requests/request_tag.h"
#include "script_checks.h"
#include "view_fixture.h"
#include "win/scripted_user.h"

namespace {

using viewtest::ViewTest;
namespace script = layer::script;

// Each row sets Bob's three passwords on the site, what is typed, the box expected afterwards, and
// the state and access the entry must end with. In typed, null and "" differ: null presses Cancel,
// while "" presses OK with an empty field, which can still connect.
struct PasswordCase {
    const char* what;
    const char* viewOnly;
    const char* readOnly;
    const char* fullAccess;
    const char* typed;  // null: Cancel
    const char* box;    // null: none
    SHORT state;
    SHORT access;
};

// Access 2 is full, 1 read-only and 0 view-only. In the two rows that stay unconnected, the 1 is
// not a grant: it is the access a new entry starts with. "F1" for "f1" and "V1" for "v1" show that
// letter case does not count. A wrong password is refused only where a view-only password exists;
// without one it still connects at access 0, and a box says so.
const PasswordCase kPasswordCases[] = {
    {"full access, other letter case", "v1", "r1", "f1", "F1", nullptr, kMemberConnected, 2},
    {"read-only", "v1", "r1", "f1", "r1", nullptr, kMemberConnected, 1},
    {"view-only", "v1", "r1", "f1", "V1", nullptr, kMemberConnected, 0},
    {"nothing typed, no view-only password", "", "r1", "f1", "", nullptr, kMemberConnected, 0},
    {"wrong, with a view-only password", "v1", "r1", "f1", "xx", teamcal::kPasswordRefusedString.text,
     kMemberNotConnected, 1},
    {"wrong, without a view-only password", "", "", "f1", "xx", teamcal::kViewOnlyGivenString.text,
     kMemberConnected, 0},
    {"cancelled", "v1", "r1", "f1", nullptr, nullptr, kMemberNotConnected, 1},
};

class PasswordCases : public ViewTest, public testing::WithParamInterface<PasswordCase> {};

TEST_P(PasswordCases, ThePasswordTypedDecidesTheAccessToTheMember) {
    const PasswordCase& c = GetParam();
    // An earlier session connected to Bob with the full-access password he had then.
    teamcal::RememberScheduleKey("Bob", "earlier");
    // Empties the memory but not the settings, so the "earlier" key can only come back from what
    // was stored.
    teamcal::ForgetScheduleKeys();
    SetPasswords("Bob", c.viewOnly, c.readOnly, c.fullAccess);
    // Must be on the site before the connection, which loads the day; the single appointment is
    // what the size check below counts.
    Publish("Bob", 40, 2, 1);
    MakeView();
    CWorkgroupEntry* bob = view_->AddEntry(0, "Bob", "Bob", kEntryUser);
    // Running before the call, so that both checks mean something: stopped inside the dialog,
    // running again after it.
    teamcal::StartNetworkTimer();
    // The answers are queued before ConnectToUser, because the dialog comes up inside that call
    // and nothing after it runs until the dialog has closed.
    script::Expectation& dialog = script::ExpectDialog(IDD_MEMBER_PASSWORD).Inspect("the timer", [](HWND) {
        EXPECT_FALSE(teamcal::IsNetworkTimerRunning()) << "stopped while the dialog is up";
    });
    if (c.typed) {
        dialog.Type(IDC_MEMBER_PASSWORD, c.typed).Click(IDOK);
    } else {
        dialog.Click(IDCANCEL);
    }
    // The box follows the dialog, so it is queued second.
    if (c.box) script::ExpectBox(c.box).Then(script::Answer(IDOK));
    view_->ConnectToUser(bob, true, true, &module_);
    EXPECT_SCRIPT_DONE();
    EXPECT_TRUE(teamcal::IsNetworkTimerRunning()) << "started again";
    // TearDown does not stop the timer, so the test does.
    teamcal::StopNetworkTimer();
    EXPECT_EQ(bob->state, c.state);
    EXPECT_EQ(bob->accessLevel, c.access);
    EXPECT_EQ(bob->appointments.size(), c.state == kMemberConnected ? 1u : 0u);
    // Starting at -1, which no row expects, makes a read that sets nothing fail. Where no
    // connection was made, the state must read as not connected.
    int stored = -1;
    int access = -1;
    ReadConnectState(0, "Bob", &stored, &access);
    EXPECT_EQ(stored, c.state) << "the connection is stored only when made";
    // Without a connection there is no stored access to compare.
    if (c.state == kMemberConnected) {
        EXPECT_EQ(access, c.access);
    }
    // Full access, and only full access, gives the key that signs the requests sent to Bob; a
    // lesser connection drops the one an earlier session kept, no connection leaves it. The key is
    // kept in the settings, so a later session (its memory empty) still has it.
    for (const char* session : {"this session", "a later session"}) {
        SCOPED_TRACE(session);
        if (c.state == kMemberConnected && c.access == kAccessFull) {
            // The first row types "F1", yet the key must equal the one derived from "f1".
            EXPECT_EQ(teamcal::RequestKeyFor("Bob"), DeriveRequestTagKey(c.fullAccess, "Bob"));
        } else if (c.state == kMemberConnected) {
            EXPECT_FALSE(teamcal::RequestKeyFor("Bob").has_value());
        } else {
            // A refusal or Cancel must not cost the user his old key, even though "earlier" is no
            // longer Bob's password.
            EXPECT_EQ(teamcal::RequestKeyFor("Bob"), DeriveRequestTagKey("earlier", "Bob"));
        }
        // After the first pass this empties the memory, so the second pass has to read the
        // settings; after the second it leaves no key in memory for the next test.
        teamcal::ForgetScheduleKeys();
    }
}

INSTANTIATE_TEST_SUITE_P(Typed, PasswordCases, testing::ValuesIn(kPasswordCases));

// No dialog is scripted here. Cal was added to the site without passwords, and the user's own line
// is connected by the same call.
TEST_F(ViewTest, AMemberWithoutPasswordsAndTheUsersOwnLineConnectWithFullAccessAndNoDialog) {
    Publish(viewtest::kUser, 10, 2, 1);
    MakeView();
    for (const char* name : {"Cal", viewtest::kUser}) {
        SCOPED_TRACE(name);
        CWorkgroupEntry* entry = view_->AddEntry(0, name, name, kEntryUser);
        view_->ConnectToUser(entry, true, true, &module_);
        EXPECT_EQ(entry->state, kMemberConnected);
        EXPECT_EQ(entry->accessLevel, 2);
    }
    // Having no password still gives a key, derived from the empty string, unlike a view-only or
    // read-only connection, which gives none.
    EXPECT_EQ(teamcal::RequestKeyFor("Cal"), DeriveRequestTagKey("", "Cal")) << "signed as with no password";
    EXPECT_EQ(EntryNamed(viewtest::kUser)->appointments.size(), 1u) << "the host's day";
    EXPECT_SCRIPT_DONE();
}

// The fixture never adds Dan to the site. AddEntry lists him all the same, so it is the connection
// that finds him gone.
TEST_F(ViewTest, AMemberGoneFromTheSiteIsToldAndNotConnected) {
    MakeView();
    CWorkgroupEntry* entry = view_->AddEntry(0, "Dan", "Dan", kEntryUser);
    script::ExpectBox(teamcal::kMemberGoneString.text).Then(script::Answer(IDOK));
    view_->ConnectToUser(entry, true, true, &module_);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(entry->state, kMemberNotConnected);
}

TEST_F(ViewTest, DisconnectingClearsTheDayAndStoresTheMemberNotConnected) {
    Publish("Cal", 10, 2, 1);
    MakeView();
    CWorkgroupEntry* entry = view_->AddEntry(0, "Cal", "Cal", kEntryUser);
    view_->ConnectToUser(entry, true, true, &module_);
    // Proves the day was loaded, so that an empty list after the disconnect means it was cleared.
    ASSERT_EQ(entry->appointments.size(), 1u);
    view_->ConnectToUser(entry, false, false, &module_);
    EXPECT_EQ(entry->state, kMemberNotConnected);
    EXPECT_TRUE(entry->appointments.empty());
    int state = -1;
    ReadConnectState(0, "Cal", &state, nullptr);
    EXPECT_EQ(state, 0);
}

// Cal would connect at once if online, as he has no password, so his unchanged state comes from
// the log-out alone. The last call checks that a null entry is accepted and brings up no box.
TEST_F(ViewTest, NothingConnectsOfflineNorOnAWorkgroupLine) {
    MakeView();
    CWorkgroupEntry* workgroup = view_->AddEntry(0, "Sales", nullptr, kEntryWorkgroup);
    view_->ConnectToUser(workgroup, true, true, &module_);
    EXPECT_EQ(workgroup->state, 0);
    CWorkgroupEntry* cal = view_->AddEntry(0, "Cal", "Cal", kEntryUser);
    teamcal::SetLoggedIn(false);
    view_->ConnectToUser(cal, true, true, &module_);
    EXPECT_EQ(cal->state, kMemberNotConnected);
    view_->ConnectToUser(nullptr, true, true, &module_);
    EXPECT_SCRIPT_DONE();
}

}  // namespace
