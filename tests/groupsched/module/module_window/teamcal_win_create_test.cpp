// Create Appointment in the loaded module: the command opens the Create Group Appointment dialog,
// and what it saves reaches the invitee's records, the shown outbox and the
// site lock, which is free again afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/site/site_lock.h"
#include "host/kvproc.h"
#include "module_window_probe.h"
#include "process_request_fixture.h"
#include "pump.h"
#include "site_user_host.h"
#include "test_host.h"

namespace {

using testsupport::Command;
using testsupport::InChild;
using testsupport::TestHost;
namespace script = layer::script;

constexpr int kCreateDialog = 112;
constexpr int kDescription = 1003;
constexpr int kDate = 1047;
constexpr int kMembers = 1040;
// A child of the outbox pane, not of the module window, so it is reached through the pane.
constexpr UINT kOutboxListId = 1005;

class WindowCreate : public testsupport::SiteUserTest {
protected:
    // The base fixture has to run first, as it provides site_ and user_. The user is activated
    // after bert is added, because the test expects kUser as the maker of the request.
    void SetUp() override {
        SiteUserTest::SetUp();
        site_.AddUser("bert");
        user_->Activate();
    }
};

TEST_F(WindowCreate, CreateAppointmentSendsTheRequestAndTheShownOutboxListsIt) {
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        ASSERT_TRUE(host.Loaded());
        host.Open();
        HWND window = host.MakeWindow();
        ASSERT_TRUE(window);
        testsupport::PumpMessages();
        // Opened before anything is created, so the list's count going from 0 to 1 shows that a
        // pane already on screen is reloaded.
        Command(window, 1019);  // the outbox
        HWND outbox = GetDlgItem(GetDlgItem(window, static_cast<int>(testsupport::kOutboxId)), kOutboxListId);
        ASSERT_EQ(SendMessage(outbox, LB_GETCOUNT, 0, 0), 0);

        // The steps run in this order when the command opens the dialog: bert is selected before
        // 1044 is clicked, and both come before IDOK.
        script::ExpectDialog(kCreateDialog)
            .Inspect("the lock is free while it is open", [](HWND) { EXPECT_EQ(teamcal::SiteLockDepth(), 0); })
            .Type(kDescription, "Review")
            .Type(kDate, "03-14-2025")
            .Then(script::SelectItemText(kMembers, "bert"))
            .Click(1044)
            .Click(IDOK);
        Command(window, 1003);
        EXPECT_SCRIPT_DONE();
        testsupport::PumpMessages();

        EXPECT_EQ(teamcal::SiteLockDepth(), 0);
        // The maker is an invitee too: kUser and bert must each have exactly one request.
        for (const char* invitee : {testsupport::kUser, "bert"}) {
            const auto records = testsupport::SiteRequestsFor(site_.Site(), invitee);
            ASSERT_EQ(records.size(), 1u) << invitee;
            EXPECT_EQ(FieldText(records[0].request.appointment.description), "Review");
            // The date was typed with dashes and must give the same day as the text with slashes.
            // The unary plus hands EXPECT_EQ a copy of the value instead of a reference to the
            // record's field.
            EXPECT_EQ(+records[0].request.appointment.date, kvproc_date_text_to_day("03/14/2025"));
            EXPECT_EQ(FieldText(records[0].request.maker), testsupport::kUser);
        }
        // Uses the handle fetched before the dialog, so the same list window must have been
        // refilled.
        EXPECT_EQ(SendMessage(outbox, LB_GETCOUNT, 0, 0), 1) << "the outbox was reloaded";
    });
}

}  // namespace
