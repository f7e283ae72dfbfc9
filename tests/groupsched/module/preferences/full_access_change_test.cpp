// Requests after the user changed his full-access password in Preferences: a maker who connects
// with the new password (in a process of his own) gets full access, and his request, tagged with
// the key of that password, enters the user's schedule at once. A request tagged with the old
// password's key waits in the inbox.
#include <gtest/gtest.h>

#include "child_process.h"
#include "groupsched/data/members/member_passwords.h"
#include "groupsched/data/settings/access_passwords.h"
#include "groupsched/module/preferences/preferences_dlg.h"
#include "groupsched/module/preferences/preferences_resources.h"
#include "groupsched/module/schedule_view/member_access.h"
#include "groupsched/requests/update_requests.h"
#include "process_request_fixture.h"
#include "script_checks.h"
#include "win/scripted_user.h"

namespace {

using namespace testsupport;
namespace script = layer::script;

class FullAccessChange : public testing::Test {
protected:
    void SetUp() override {
        maker_ = &site_.AddUser("bert");
        user_ = &site_.AddUser("anna");
        WriteIntegerSetting(kMemberHashIterations, 1000);
        user_->SetFullAccessPassword("OLDPASS");
        const WGMEMBER earlier = site_.Member("anna");
        WGMEMBER withOld = earlier;
        ASSERT_TRUE(SetMemberPassword(&withOld, kFullAccessLevel, "OLDPASS"));
        ASSERT_TRUE(SAVEWORKGROUPMEMBER(site_.Site().c_str(), &withOld, &earlier, FALSE));
        ASSERT_EQ(AccessForPassword(site_.Member("anna"), "oldpass").accessLevel, kAccessFull);
        MakeModuleWindow();
        teamcal::SetModuleRequestPanes(&panes_);
        script::ExpectDialog(IDD_PREFERENCES).Type(IDC_PREF_FULL_ACCESS, "newpass").Click(IDOK);
        CPreferencesDlg dialog(nullptr);
        dialog.DoModal();
        EXPECT_SCRIPT_DONE();
    }
    void TearDown() override { teamcal::SetModuleRequestPanes(nullptr); }

    // In a process of his own, the maker connects to anna's schedule with the password and delivers
    // request 101 to her; false when the password gave him no full access.
    bool MakerDelivers(const char* password) {
        const pid_t maker = Spawn([&] {
            maker_->Activate();
            const MemberAccess access = AccessForPassword(site_.Member("anna"), password);
            if (!access.connected || access.accessLevel != kAccessFull) return 2;
            maker_->ConnectWithFullAccess("anna", password);
            Deliver(*maker_, RequestFor("bert", "anna", 101));
            return testing::Test::HasFailure() ? 1 : 0;
        });
        return ExitCodeOf(maker) == 0;
    }

    SharedSite site_;
    SiteUser* maker_ = nullptr;
    SiteUser* user_ = nullptr;
    RecordingPanes panes_;
};

TEST_F(FullAccessChange, TheNewPasswordGivesFullAccessAndItsRequestsEnterTheScheduleAtOnce) {
    ASSERT_TRUE(MakerDelivers("newpass"));
    user_->Activate();
    UpdateRequests();
    EXPECT_EQ(user_->HostAppointments().size(), 1u);
    EXPECT_EQ(+SiteRequest(site_.Site(), "anna", 101).status, kStatusConfirmed);
    EXPECT_TRUE(panes_.inbox.empty());
}

TEST_F(FullAccessChange, TheOldPasswordNoLongerGivesFullAccessAndItsTagIsNotTaken) {
    EXPECT_NE(AccessForPassword(site_.Member("anna"), "OLDPASS").accessLevel, kAccessFull);
    // A maker who still holds the old key.
    maker_->ConnectWithFullAccess("anna", "OLDPASS");
    Deliver(*maker_, RequestFor("bert", "anna", 101));
    user_->Activate();
    UpdateRequests();
    EXPECT_TRUE(user_->HostAppointments().empty());
    EXPECT_EQ(panes_.InboxNumbers(), std::vector<LONG>{101});
}

}  // namespace
