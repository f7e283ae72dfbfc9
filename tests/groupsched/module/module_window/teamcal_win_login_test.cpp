// The module window's log-in at its creation and the requests that wait for the user there: they
// are applied when the inbox opens with the window, and only once the site has logged him in.
#include <gtest/gtest.h>

#include <string>

#include "groupsched/data/connection/connection_resources.h"
#include "groupsched/data/settings/integer_setting.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/teamcal_ids.h"
#include "module_window_probe.h"
#include "process_request_fixture.h"
#include "pump.h"
#include "site_user_host.h"
#include "test_host.h"
#include "test_pictures.h"
#include "win/paths.h"

namespace {

using testsupport::InChild;
using testsupport::TestHost;
namespace script = layer::script;

constexpr LONG kRequestNumber = 1;

enum class LogIn { Saved, ThroughTheDialog, Cancelled };

class WindowLogIn : public testsupport::SiteUserTest {
protected:
    void SetUp() override {
        SiteUserTest::SetUp();
        testsupport::SiteUser& bob = site_.AddUser("bob");
        user_->SetFullAccessPassword("secret");
        bob.ConnectWithFullAccess(testsupport::kUser, "secret");  // so his request goes straight in
        testsupport::Deliver(bob, testsupport::RequestFor("bob", testsupport::kUser, kRequestNumber));
        user_->Activate();
        WriteIntegerSetting(kInbox, 1);
    }

    // The host opens the module in her local directory, where her module keeps its own files.
    void Open(TestHost& host) {
        ASSERT_TRUE(host.Loaded());
        ASSERT_TRUE(layer::SetCurrentDirectory(teamcal::LocalDirectory().c_str()));
        host.Open();
    }

    size_t AppliedRequests() const { return user_->HostAppointments().size(); }
    SHORT RequestStatus() const {
        return testsupport::SiteRequest(site_.Site(), testsupport::kUser, kRequestNumber).status;
    }
};

struct LogInCase {
    const char* what;
    LogIn logIn;
    bool applied;
};

const LogInCase kLogIns[] = {
    {"the saved password logs her in", LogIn::Saved, true},
    {"she logs in through the dialog", LogIn::ThroughTheDialog, true},
    {"she cancels the log-in and works offline", LogIn::Cancelled, false},
};

class WindowLogInCases : public WindowLogIn, public testing::WithParamInterface<LogInCase> {};

TEST_P(WindowLogInCases, AWaitingRequestIsAppliedAtCreationOnlyAfterTheLogIn) {
    const LogInCase& c = GetParam();
    if (c.logIn != LogIn::Saved) SaveLoginPasswordHash("");
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        Open(host);
        if (c.logIn != LogIn::Saved) {
            script::Expectation& login = script::ExpectDialog(IDD_LOGIN).Inspect(
                "nothing is applied before the log-in", [&](HWND) { EXPECT_EQ(AppliedRequests(), 0u); });
            if (c.logIn == LogIn::ThroughTheDialog)
                login.Type(IDC_LOGIN_PASSWORD, testsupport::kUserPassword).Click(IDOK);
            else
                login.Click(IDCANCEL);
        }
        HWND window = host.MakeWindow();
        ASSERT_TRUE(window);
        EXPECT_SCRIPT_DONE();
        EXPECT_TRUE(testsupport::ChildRect(window, testsupport::kInboxId)) << "INBOX opens the inbox";
        EXPECT_EQ(AppliedRequests(), c.applied ? 1u : 0u) << "at creation, before any network update";
        EXPECT_EQ(RequestStatus(), c.applied ? kStatusConfirmed : kStatusNew);
        // The update that follows the creation shows what the processing queued.
        if (c.applied) script::ExpectDialog(IDD_REQUEST_ADDED).Click(IDOK);
        testsupport::PumpMessages();
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(AppliedRequests(), c.applied ? 1u : 0u) << "offline the network update does nothing either";
    });
}

INSTANTIATE_TEST_SUITE_P(LogIns, WindowLogInCases, testing::ValuesIn(kLogIns));

// A picture of the host's frame with the module window after the log-in, for a person to look at.
TEST_F(WindowLogIn, APictureOfTheWindowInTheHostsFrame) {
    const std::string path = testsupport::PicturePath("teamcal_module_window.png");  // made here, not in the child
    InChild([&] {
        TestHost host(SettingsFile(), Database());
        Open(host);
        HWND window = host.MakeWindow();
        ASSERT_TRUE(window);
        script::ExpectDialog(IDD_REQUEST_ADDED).Click(IDOK);
        testsupport::PumpMessages();
        UpdateWindow(host.Frame());
        EXPECT_TRUE(layer::WriteWindowPicture(host.Frame(), path)) << path;
    });
}

}  // namespace
