// Remote users in the Create Group Appointment dialog: added through the Remote User dialog as
// " <<Remote>>" lines, mailed at the save (a meeting request through Microsoft Mail, the request
// text through cc:Mail) while the member gets his site request, a failed mail told with the
// invitee's name while the others still go; the button only while logged in.
#include <algorithm>
#include <string>
#include <vector>

#include "create_dialog_fixture.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/module/group_appointment/edit_group_appt_dlg.h"
#include "groupsched/requests/load_request_invitees.h"
#include "groupsched/requests/send_request.h"
#include "remote_mail.h"
#include "site_records.h"

namespace {

using namespace testsupport;
using Strings = std::vector<std::string>;

class RemoteInvitees : public CreateDialogSite {
protected:
    void SetUp() override {
        CreateDialogSite::SetUp();
        ASSERT_TRUE(mail_.LogOn(kAnnMail, true, &kAnnCcMail));
        ann_->Activate();
    }
    void TearDown() override {
        mail_.LogOff();
        CreateDialogSite::TearDown();
    }
    // In the Remote User dialog: each name typed and added, resolved in the mail service chosen
    // in the Select Service dialog (both are logged on), then Close.
    struct RemoteName {
        const char* typed;
        const char* service;
    };
    static void AddRemoteUsers(const std::vector<RemoteName>& names) {
        script::Expectation& remote = script::ExpectDialog(IDD_REMOTE_USER);
        for (const RemoteName& name : names) {
            remote.Type(IDC_REMOTE_NAME, name.typed).Click(IDC_REMOTE_ADD);
            script::ExpectDialog(kSelectServiceDialog)
                .Then(script::SelectItemText(kServiceList, name.service))
                .Click(IDOK);
        }
        remote.Click(IDCANCEL);
    }
    static constexpr int kSelectServiceDialog = 105;
    static constexpr int kServiceList = 1022;
    static constexpr const char* kMicrosoftMail = "Microsoft\xAE Mail";
    static constexpr const char* kCcMail = "Lotus cc:Mail\xAE";

    RemoteMail mail_;
};

TEST_F(RemoteInvitees, TheMemberGetsHisSiteRequestAndTheRemoteUsersTheirMail) {
    mail_.BreakMailbox(kDanaMail);
    script::ExpectDialog(IDD_CREATE_GROUP_APPOINTMENT)
        .Type(IDC_GROUP_DESCRIPTION, "Review")
        .Then(script::DropDownPick(IDC_GROUP_START_TIME, "10:00 am"))
        .Click(IDC_GROUP_LENGTH)
        .Key(VK_UP)
        .Key(VK_UP)
        .Key(VK_UP)
        .Then(script::SelectItemText(IDC_GROUP_MEMBERS, "Bob"))
        .Click(IDC_GROUP_ADD_REMOVE)
        .Click(IDC_GROUP_REMOTE_USERS)
        .Inspect("the remote users listed",
                 [](HWND dialog) {
                     EXPECT_EQ(ListTexts(dialog, IDC_GROUP_INVITED),
                               (Strings{"Ann", "Bob", "Carol Cole <<Remote>>", "Dana Dunn <<Remote>>",
                                        "Vera Vance <<Remote>>"}));
                 })
        .Then(script::SelectItemText(IDC_GROUP_INVITED, "Vera Vance <<Remote>>"))
        .Click(IDC_GROUP_OPTIONAL)
        .Click(IDC_GROUP_INCLUDE_LIST)
        .Click(IDC_GROUP_NOTES)
        .Click(IDOK);
    AddRemoteUsers({{"Carol Cole", kMicrosoftMail}, {"vera", kCcMail}, {"dana", kMicrosoftMail}});
    script::ExpectDialog(IDD_NOTES).Type(IDC_NOTES_TEXT, "Agenda").Click(IDOK);
    script::ExpectBox("Could not mail request to Dana Dunn because of a mail error.  See your system administrator.")
        .Then(script::Answer(IDOK));
    layer::ClearRecording();
    EXPECT_EQ(RunDialog(), IDOK);
    EXPECT_SCRIPT_DONE();
    const auto boxes = layer::RecordedOf("box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));

    // The members' site requests; no record for a remote user.
    const std::vector<SiteRequestRecord> records = SiteRequests(Site());
    Strings invitees;
    for (const SiteRequestRecord& record : records) invitees.push_back(record.request.appointment.Member());
    std::sort(invitees.begin(), invitees.end());
    EXPECT_EQ(invitees, (Strings{"Ann", "Bob"}));
    EXPECT_EQ(+site_.Member("Bob").newRequests, 1);
    ASSERT_EQ(SiteAppointments(Site(), "Bob").size(), 1u);

    // Carol's meeting request, with her own attendance in its text.
    const std::vector<mail::Message> carols = mail_.Mailbox(kCarolMail);
    ASSERT_EQ(carols.size(), 1u);
    const mail::Message& request = carols[0];
    EXPECT_EQ(request.messageClass, kMeetingRequestClass);
    EXPECT_EQ(request.subject, "Review");
    ASSERT_TRUE(request.meeting);
    EXPECT_EQ(request.meeting->start, "2025/03/14 10:00");
    EXPECT_EQ(request.meeting->end, "2025/03/14 11:00");
    EXPECT_EQ(request.meeting->description, "Review");
    ASSERT_EQ(request.meeting->attendees.size(), 1u);
    EXPECT_EQ(request.meeting->attendees[0].person.address, "carol");
    const std::string text =
        "Appointment Request:\nDescription:  Review\nDate:  3/14/2025\nTime:  10:00am - 11:00am\nAttendance:  ";
    const std::string rest =
        "\n\nNotes:\nAgenda\n\nOther Invitees:\nAnn, Bob, Carol Cole, Dana Dunn, Vera Vance\n\n"
        "Please let me know of your attendance at the earliest convenience.";
    EXPECT_EQ(request.note, text + "MANDATORY" + rest);
    EXPECT_TRUE(mail_.Mailbox(kDanaMail).empty());

    // Vera's request text through cc:Mail, with her own attendance.
    const std::vector<mail::Message> veras = mail_.CcMailbox(kVeraCcMail);
    ASSERT_EQ(veras.size(), 1u);
    EXPECT_EQ(veras[0].subject, "Review");
    EXPECT_FALSE(veras[0].meeting);
    EXPECT_EQ(veras[0].note, text + "OPTIONAL" + rest);
}

// A change sent again mails the remote invitees with the new time; a mail that fails is not told.
TEST_F(RemoteInvitees, AChangeMailsTheRemoteInviteesWithoutABox) {
    WGREQUEST request = Deliver(*ann_, RequestFor("Ann", "Bob", 77, kMorning, kAccessFull, "Review"));
    AddToOutbox(*ann_, request);
    mail_.BreakMailbox(kDanaMail);
    CRequestDraft draft(&request, nullptr);
    LoadRequestInvitees(nullptr, nullptr, &draft);
    draft.Invitees()->Add(new SInvitee(kCarolMail.displayName, kCarolMail.mailbox, 0, ""));
    draft.Invitees()->Add(new SInvitee(kDanaMail.displayName, kDanaMail.mailbox, 0, ""));
    layer::ClearRecording();
    SendRequest(kRequestDay, kNoon, 4, FALSE, nullptr, &draft);
    EXPECT_TRUE(layer::RecordedOf("box").empty());
    EXPECT_EQ(SiteRequestsFor(Site(), "Bob").size(), 1u) << "the member's record is replaced";
    const std::vector<mail::Message> carols = mail_.Mailbox(kCarolMail);
    ASSERT_EQ(carols.size(), 1u);
    ASSERT_TRUE(carols[0].meeting);
    EXPECT_TRUE(carols[0].meeting->start.ends_with(" 12:00")) << carols[0].meeting->start;
    EXPECT_TRUE(carols[0].meeting->end.ends_with(" 13:00")) << carols[0].meeting->end;
}

TEST_F(RemoteInvitees, TheButtonWaitsForTheLogInToTheSite) {
    teamcal::SetLoggedIn(false);
    script::ExpectDialog(IDD_CREATE_GROUP_APPOINTMENT)
        .Inspect("offline",
                 [](HWND dialog) { EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_GROUP_REMOTE_USERS))); })
        .Click(IDCANCEL);
    RunDialog();
    EXPECT_SCRIPT_DONE();
    teamcal::SetLoggedIn(true);
}

// In Edit Group Appointment the Remote Users button works as in Create: Carol, added there to the
// request sent to Bob, is mailed the request at its new time when the change is saved.
TEST_F(RemoteInvitees, EditGroupAppointmentMailsTheRemoteUsersItAdds) {
    script::ExpectDialog(IDD_CREATE_GROUP_APPOINTMENT)
        .Type(IDC_GROUP_DESCRIPTION, "Review")
        .Then(script::DropDownPick(IDC_GROUP_START_TIME, "10:00 am"))
        .Then(script::SelectItemText(IDC_GROUP_MEMBERS, "Bob"))
        .Click(IDC_GROUP_ADD_REMOVE)
        .Click(IDOK);
    ASSERT_EQ(RunDialog(), IDOK);
    EXPECT_SCRIPT_DONE();
    const std::vector<WGREQUEST> outbox = OutboxRequests();
    ASSERT_EQ(outbox.size(), 1u);
    WGREQUEST request(&outbox[0]);

    script::ExpectDialog(IDD_EDIT_GROUP_APPOINTMENT)
        .Inspect("Remote Users is offered",
                 [](HWND dialog) { EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_GROUP_REMOTE_USERS))); })
        .Then(script::DropDownPick(IDC_GROUP_START_TIME, "11:00 am"))
        .Click(IDC_GROUP_REMOTE_USERS)
        .Inspect("Carol's line",
                 [](HWND dialog) {
                     EXPECT_EQ(ListTexts(dialog, IDC_GROUP_INVITED), (Strings{"Ann", "Bob", "Carol Cole <<Remote>>"}));
                 })
        .Click(IDOK);
    AddRemoteUsers({{"Carol Cole", kMicrosoftMail}});
    script::ExpectBox("Save the changes and issue a new request to notify the user(s)?").Then(script::Answer(IDYES));
    {
        CEditGroupApptDlg dialog(&request, &list_, &list_);
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    EXPECT_SCRIPT_DONE();
    const std::vector<mail::Message> carols = mail_.Mailbox(kCarolMail);
    ASSERT_EQ(carols.size(), 1u);
    ASSERT_TRUE(carols[0].meeting);
    EXPECT_EQ(carols[0].meeting->start, "2025/03/14 11:00");
    EXPECT_EQ(+SiteRequest(Site(), "Bob", LONG{request.appointment.requestNumber}).appointment.startSlot, 44);
}

}  // namespace
