// View User Information and View Resource Information on a real site: the fields of the records
// (empty ones empty, passwords never), the resource dialog cut short until "&Show Owner >>>"
// shows the owner once, the help, the poll timer stopped while a dialog is up, nothing written,
// and nothing shown for a member or owner the site does not hold. A picture of each dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "groupsched/data/members/member_passwords.h"
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/state/network_timer.h"
#include "groupsched/module/member_info/member_info_resources.h"
#include "groupsched/module/member_info/show_member_info.h"
#include "member_samples.h"
#include "request_view_fixture.h"
#include "site_users.h"
#include "test_pictures.h"
#include "win/gdi_screen.h"

namespace {

using namespace testsupport;
using Texts = std::vector<std::string>;

// Used for every password of every saved user, so a single search reveals whichever one a dialog
// might show.
constexpr const char* kOwnerPassword = "SECRET1";

// The texts of the dialog's controls in their order.
Texts ControlTexts(HWND dialog) {
    // Walks the child windows from the first through its siblings, labels and buttons included, so
    // the result also shows controls that no test asks for by id.
    Texts texts;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        texts.push_back(Caption(child));
    return texts;
}

// Screen coordinates, as in WindowRectOf, so the edges of a control and of the dialog can be
// compared directly.
RECT ScreenRectOf(HWND dialog, int id) {
    RECT rect{};
    GetWindowRect(GetDlgItem(dialog, id), &rect);
    return rect;
}

RECT WindowRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

class MemberInfoDialogs : public testing::Test {
protected:
    // Makes the three members that the tests rely on: bert with empty details, anna with all of
    // them filled, and the resource Projector owned by anna.
    void SetUp() override {
        site_.AddUser("bert");
        SaveUser("bert", "", "", "", "");
        site_.AddUser("anna");
        SaveUser("anna", "anna@example.org", "Manager", "555-0123", "Room 12");
        SaveMember(site_.Site().c_str(), Resource("Projector", "anna", "Beamer"));
        ASSERT_TRUE(GETWORKGROUPMEMBER(site_.Site().c_str(), "Projector", nullptr));
        // Drops what the preparation recorded, so that the tests see only the calls of the
        // dialogs.
        layer::ClearRecording();
    }

    // The user's record with the given details and every password set.
    void SaveUser(const char* name, const char* address, const char* title, const char* phone, const char* location) {
        // Read before saving, because SAVEWORKGROUPMEMBER is given the old record along with the
        // new one.
        const WGMEMBER old = site_.Member(name);
        WGMEMBER member(address, name, kOwnerPassword, kOwnerPassword, kOwnerPassword, kMemberUser);
        SetField(member.loginPassword, kOwnerPassword);
        SetField(member.user.title, title);
        SetField(member.user.phone, phone);
        SetField(member.user.location, location);
        // Comes after the last password is set and before the save, so that it covers all of them
        // in the record that is stored.
        ASSERT_TRUE(ProtectMemberPasswords(&member));
        ASSERT_TRUE(SAVEWORKGROUPMEMBER(site_.Site().c_str(), &member, &old, FALSE));
    }

    static void ExpectNoPassword(HWND dialog) {
        for (const std::string& text : ControlTexts(dialog)) EXPECT_EQ(text.find(kOwnerPassword), std::string::npos);
    }

    SharedSite site_;
};

struct UserCase {
    const char* member;
    Texts fields;  // name, address, title, phone, location
    // Null where no picture is to be written.
    const char* picture;
};

const UserCase kUserCases[] = {
    {"anna", {"anna", "anna@example.org", "Manager", "555-0123", "Room 12"}, "member_info_user.png"},
    {"bert", {"bert", "", "", "", ""}, nullptr},
};

TEST_F(MemberInfoDialogs, AUserShowsHisFiveFieldsEmptyOnesEmptyAndNoPassword) {
    for (const UserCase& c : kUserCases) {
        SCOPED_TRACE(c.member);
        // The steps are queued here and run while ShowMemberInformation has the dialog open. They
        // capture c by reference, which holds because the dialog is closed within the same round.
        script::ExpectDialog(IDD_USER_INFO)
            .Inspect("his fields", [&](HWND dialog) {
                EXPECT_EQ(Caption(dialog), "View User Information");
                // Reading by id shows that each field has its own value. The ordered list below
                // then fixes the whole content at twelve controls, so an additional one would
                // fail.
                EXPECT_EQ((Texts{ItemText(dialog, IDC_INFO_NAME), ItemText(dialog, IDC_INFO_ADDRESS),
                                 ItemText(dialog, IDC_INFO_TITLE), ItemText(dialog, IDC_INFO_PHONE),
                                 ItemText(dialog, IDC_INFO_LOCATION)}),
                          c.fields);
                const Texts& f = c.fields;
                EXPECT_EQ(ControlTexts(dialog), (Texts{"Name:", f[0], "EMail Address:", f[1], "Title:", f[2], "Phone:",
                                                       f[3], "Location:", f[4], "OK", "&Help"}));
                ExpectNoPassword(dialog);
                const RECT own = WindowRectOf(dialog);
                // Left plus right is twice the centre and equals the screen width when the dialog
                // is centred. The 1 allows for rounding: 301 wide on a screen of 1024 gives 361 +
                // 662 = 1023.
                EXPECT_LE(std::abs((own.left + own.right) - GetSystemMetrics(SM_CXSCREEN)), 1) << "centred";
                if (c.picture) {
                    EXPECT_TRUE(layer::WriteWindowPicture(dialog, PicturePath(c.picture)));
                }
            })
            .Click(IDOK);
        EXPECT_TRUE(ShowMemberInformation(0, c.member, nullptr));
        // Checked in every round, so that a step left over from one user cannot answer the dialog
        // of the next.
        EXPECT_SCRIPT_DONE();
    }
}

TEST_F(MemberInfoDialogs, AResourceOpensWithoutItsOwnerAndShowOwnerEnlargesItOnce) {
    script::ExpectDialog(IDD_RESOURCE_INFO)
        .Inspect("cut short below the buttons", [](HWND dialog) {
            EXPECT_EQ(Caption(dialog), "View Resource Information");
            EXPECT_EQ(ItemText(dialog, IDC_INFO_RESOURCE_NAME), "Projector");
            EXPECT_EQ(ItemText(dialog, IDC_INFO_RESOURCE_TYPE), "Beamer");
            // The window ends 8 pixels below the button. The controls of the owner exist already
            // and are hidden only because they lie beyond that edge.
            EXPECT_EQ(WindowRectOf(dialog).bottom, ScreenRectOf(dialog, IDC_INFO_SHOW_OWNER).bottom + 8);
            EXPECT_GE(ScreenRectOf(dialog, IDC_INFO_OWNER_GROUP).top, WindowRectOf(dialog).bottom)
                << "the owner group lies outside the window";
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_INFO_SHOW_OWNER)));
            EXPECT_TRUE(layer::WriteWindowPicture(dialog, PicturePath("member_info_resource.png")));
        })
        .Click(IDC_INFO_SHOW_OWNER)
        .Inspect("the owner shown", [](HWND dialog) {
            // The same margin of 8 pixels, now measured from the owner group, which brings the
            // whole group into view.
            EXPECT_EQ(WindowRectOf(dialog).bottom, ScreenRectOf(dialog, IDC_INFO_OWNER_GROUP).bottom + 8);
            // Disabled after its one use, so the dialog cannot be enlarged twice. The focus moves
            // to OK, as a disabled button could not take the keyboard.
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_INFO_SHOW_OWNER)));
            EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDOK);
            EXPECT_EQ(ItemText(dialog, IDC_INFO_NAME), "anna");
            EXPECT_EQ(ItemText(dialog, IDC_INFO_TITLE), "Manager");
            EXPECT_EQ(ItemText(dialog, IDC_INFO_ADDRESS), "anna@example.org");
            EXPECT_EQ(ItemText(dialog, IDC_INFO_LOCATION), "Room 12");
            EXPECT_EQ(ItemText(dialog, IDC_INFO_PHONE), "555-0123");
            ExpectNoPassword(dialog);
            EXPECT_TRUE(layer::WriteWindowPicture(dialog, PicturePath("member_info_resource_owner.png")));
        })
        .Click(IDOK);
    EXPECT_TRUE(ShowMemberInformation(0, "Projector", nullptr));
    EXPECT_SCRIPT_DONE();
}

// A member and the dialog template that it opens; the timer test uses the pairs too.
struct HelpCase {
    const char* member;
    int templateId;
};

TEST_F(MemberInfoDialogs, HelpOpensItsContextAndClosingEndsHelp) {
    for (const HelpCase& c : {HelpCase{"anna", IDD_USER_INFO}, HelpCase{"Projector", IDD_RESOURCE_INFO}}) {
        SCOPED_TRACE(c.member);
        layer::ClearRecording();
        script::ExpectDialog(c.templateId).Click(IDC_INFO_HELP).Click(IDOK);
        EXPECT_TRUE(ShowMemberInformation(0, c.member, nullptr));
        // Both dialogs open the same context, 6140. The HELP_QUIT comes from closing the dialog,
        // so it has to be the second call.
        EXPECT_EQ(HelpCalls(),
                  (std::vector<HelpCall>{{"CORVAN50.HLP", HELP_CONTEXT, 6140}, {"CORVAN50.HLP", HELP_QUIT, 0}}));
        EXPECT_SCRIPT_DONE();
    }
}

TEST_F(MemberInfoDialogs, TheTimerIsStoppedWhileADialogIsUpAndNothingIsWritten) {
    for (const HelpCase& c : {HelpCase{"anna", IDD_USER_INFO}, HelpCase{"Projector", IDD_RESOURCE_INFO}}) {
        SCOPED_TRACE(c.member);
        const WGMEMBER before = site_.Member(c.member);
        // The timer has to be running first, otherwise finding it stopped inside the dialog would
        // prove nothing.
        ASSERT_NE(teamcal::StartNetworkTimer(), 0);
        script::ExpectDialog(c.templateId)
            .Inspect("timer stopped", [](HWND) { EXPECT_FALSE(teamcal::IsNetworkTimerRunning()); })
            .Key(VK_ESCAPE);
        EXPECT_TRUE(ShowMemberInformation(0, c.member, nullptr));
        EXPECT_SCRIPT_DONE();
        EXPECT_TRUE(teamcal::IsNetworkTimerRunning()) << "started again";
        // Stopped by the test itself, so that the next round starts its own timer.
        teamcal::StopNetworkTimer();
        const WGMEMBER after = site_.Member(c.member);
        // Compares the records byte for byte, so a change in any field counts, the passwords
        // included.
        EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    }
}

TEST_F(MemberInfoDialogs, AMemberOrAResourcesOwnerNotOnTheSiteShowsNothing) {
    // Van is on the site but its owner carl was never added. The lookup below confirms the
    // resource itself, so the refusal can only come from the missing owner.
    SaveMember(site_.Site().c_str(), Resource("Van", "carl"));
    ASSERT_TRUE(GETWORKGROUPMEMBER(site_.Site().c_str(), "Van", nullptr));
    ASSERT_NE(teamcal::StartNetworkTimer(), 0);
    for (const char* member : {"nobody", "Van"}) {
        SCOPED_TRACE(member);
        EXPECT_FALSE(ShowMemberInformation(0, member, nullptr));
        EXPECT_TRUE(layer::RecordedOf("modal").empty());
        // The poll timer has to be running after a refusal too, or the network updates would end
        // with it.
        EXPECT_TRUE(teamcal::IsNetworkTimerRunning());
        EXPECT_SCRIPT_DONE();
    }
    teamcal::StopNetworkTimer();
}

}  // namespace
