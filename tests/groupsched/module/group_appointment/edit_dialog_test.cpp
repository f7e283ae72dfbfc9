// The Edit Group Appointment dialog over a request Ann sent to Bob and Carol: what it opens with,
// a change (time, an invitee added, one removed, attendance, notes) as each invitee's record
// receives it and as Bob's own process applies it, and Cancel and No, which change nothing.
#include <memory>
#include <string>
#include <vector>

#include "byte_holder.h"
#include "child_process.h"
#include "create_dialog_fixture.h"
#include "groupsched/data/filelayer/site_file_group.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/group_appointment/edit_group_appt_dlg.h"
#include "groupsched/requests/request_memos.h"
#include "groupsched/requests/update_requests.h"
#include "host/host_controls.h"

namespace {

using namespace testsupport;
using Strings = std::vector<std::string>;

// Start times are stored as quarter-hour slots counted from midnight: 10 * 4 = 40 and 11 * 4 = 44.
constexpr SHORT kTenAm = 40;
constexpr SHORT kElevenAm = 44;
// The question asked after OK and before anything is saved. Tests queue an answer for every OK
// they click in the edit dialog.
const char* const kConfirmChanges = "Save the changes and issue a new request to notify the user(s)?";

// Prepares a request by working the real create dialog instead of writing records by hand, so the
// edit dialog is tested on exactly what creating one leaves behind. Tests then queue their scripts
// and call RunEdit.
class EditDialog : public CreateDialogSite {
protected:
    void SetUp() override {
        // The base comes first: it builds the site, the module window and the workgroup list that
        // the create dialog below needs.
        CreateDialogSite::SetUp();
        script::ExpectDialog(IDD_CREATE_GROUP_APPOINTMENT)
            .Type(IDC_GROUP_DESCRIPTION, "Review")
            .Then(script::DropDownPick(IDC_GROUP_START_TIME, "10:00 am"))
            .Then(script::SelectItemText(IDC_GROUP_MEMBERS, "Bob"))
            .Then(script::SelectItemText(IDC_GROUP_MEMBERS, "Carol", script::kControl))
            .Click(IDC_GROUP_ADD_REMOVE)
            .Click(IDOK);
        ASSERT_EQ(RunDialog(), IDOK);
        EXPECT_SCRIPT_DONE();
        const std::vector<WGREQUEST> sent = OutboxRequests();
        // A request has a single outbox entry however many people are invited; the invitees have
        // records of their own. A fatal failure here also keeps the test body from running without
        // a request.
        ASSERT_EQ(sent.size(), 1u);
        sent_ = sent[0];
        number_ = sent_.appointment.requestNumber;
        // Sending has flagged the request as new for its invitees. Clearing the flags lets a later
        // 1 prove that the edit sent something, and a later 0 that it did not.
        for (const char* name : {"Ann", "Bob", "Carol"}) SetNewRequestFlag(Site(), name, 0);
        layer::ClearRecording();
    }

    int RunEdit() {
        // The dialog works on a request built anew from sent_ for each call, so a second RunEdit
        // in the same test starts again from the request as it was sent.
        WGREQUEST request(&sent_);
        CEditGroupApptDlg dialog(&request, &list_, &list_);
        return dialog.DoModal();
    }

    WGREQUEST sent_;
    // Stays the same when the request is edited, so it finds each invitee's record afterwards.
    LONG number_ = 0;
};

TEST_F(EditDialog, OpensWithTheSentRequestAndItsInvitees) {
    script::ExpectDialog(IDD_EDIT_GROUP_APPOINTMENT)
        .Inspect("the request as sent",
                 [](HWND dialog) {
                     char caption[64] = {};
                     GetWindowText(dialog, caption, sizeof caption);
                     EXPECT_STREQ(caption, "Edit Group Appointment");
                     EXPECT_EQ(DialogItemText(dialog, IDC_GROUP_DESCRIPTION), "Review");
                     EXPECT_EQ(DialogItemText(dialog, IDC_GROUP_DATE), "03-14-2025");
                     EXPECT_EQ(DialogItemText(dialog, IDC_GROUP_START_TIME), "10:00 am");
                     // SetUp never touched the length, so it is still the one quarter hour the
                     // create dialog starts with.
                     EXPECT_EQ(SendDlgItemMessage(dialog, IDC_GROUP_LENGTH, DURM_GETVALUE, 0, 0), 1);
                     EXPECT_EQ(ListTexts(dialog, IDC_GROUP_INVITED), (Strings{"Ann", "Bob", "Carol"}));
                     EXPECT_EQ(ListTexts(dialog, IDC_GROUP_MEMBERS), (Strings{"Ann", "Bob", "Carol", "Dave"}));
                     EXPECT_EQ(SendDlgItemMessage(dialog, IDC_GROUP_MEMBERS, LB_GETSELCOUNT, 0, 0), 0);
                     EXPECT_EQ(ComboTexts(dialog, IDC_GROUP_WORKGROUPS), Strings{"Sales"});
                     EXPECT_TRUE(Checked(dialog, IDC_GROUP_MANDATORY));
                     EXPECT_FALSE(Checked(dialog, IDC_GROUP_INCLUDE_LIST));
                     EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_GROUP_FIND_TIME)));
                     EXPECT_EQ(DialogItemText(dialog, IDC_GROUP_REMOTE_USERS), "&Remote Users...");
                     EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_GROUP_REMOTE_USERS)));
                 })
        .Then(script::SelectItemText(IDC_GROUP_MEMBERS, "Bob"))
        .Click(IDC_GROUP_ADD_REMOVE)
        .Inspect("Bob is listed once",
                 [](HWND dialog) { EXPECT_EQ(ListTexts(dialog, IDC_GROUP_INVITED), (Strings{"Ann", "Bob", "Carol"})); })
        .Click(IDCANCEL);
    EXPECT_EQ(RunEdit(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
}

// Ann moves Review to 11:00, takes Carol out, invites Dave, makes Bob optional and adds notes:
// Ann and Bob get a change, Carol a deletion, Dave a new request (a change that never entered
// anything, which his update takes as new); the outbox entry moves; Bob's own process moves the
// appointment in his schedule.
TEST_F(EditDialog, AChangeReachesEachInviteeAsAChangeADeletionOrANewRequest) {
    // Bob's side runs in a child process that acts as Bob. It answers through its exit code, 0 for
    // success, because a test failure recorded in the child would not reach this process.
    const pid_t first = Spawn([this] {
        bob_->Activate();
        UpdateRequests();
        return bob_->HostAppointments().size() == 1 ? 0 : 1;
    });
    // Waits for the child and insists on its success: without an entry already in Bob's schedule,
    // the end of this test could not tell a move from a first entry.
    ASSERT_EQ(ExitCodeOf(first), 0) << "Bob has Review at 10:00 in his schedule";
    ann_->Activate();
    script::ExpectDialog(IDD_EDIT_GROUP_APPOINTMENT)
        .Then(script::DropDownPick(IDC_GROUP_START_TIME, "11:00 am"))
        .Then(script::DoubleClickItem(IDC_GROUP_INVITED, 2))
        .Then(script::SelectItemText(IDC_GROUP_MEMBERS, "Dave"))
        .Click(IDC_GROUP_ADD_REMOVE)
        .Then(script::SelectItemText(IDC_GROUP_INVITED, "Bob"))
        .Click(IDC_GROUP_OPTIONAL)
        .Click(IDC_GROUP_NOTES)
        .Inspect("the lists", [](HWND dialog) {
            EXPECT_EQ(ListTexts(dialog, IDC_GROUP_INVITED), (Strings{"Ann", "Bob", "Dave"}));
        })
        .Click(IDOK);
    script::ExpectDialog(IDD_NOTES).Type(IDC_NOTES_TEXT, "Moved").Click(IDOK);
    script::ExpectBox(kConfirmChanges).Then(script::Answer(IDYES));
    EXPECT_EQ(RunEdit(), IDOK);
    EXPECT_SCRIPT_DONE();
    const std::vector<layer::RecordedEvent> boxes = layer::RecordedOf("box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Confirm Changes");

    struct Expected {
        const char* invitee;
        SHORT action;
        // 0 is mandatory and 1 is optional, as Bob's row shows.
        SHORT attendance;
    };
    for (const Expected& e : {Expected{"Ann", kActionChange, 0}, Expected{"Bob", kActionChange, 1},
                              Expected{"Carol", kActionDelete, 0}, Expected{"Dave", kActionChange, 0}}) {
        SCOPED_TRACE(e.invitee);
        // Looks the record up by invitee and request number; the edit has kept the number the
        // request was sent with.
        const WGREQUEST record = SiteRequest(Site(), e.invitee, number_);
        // The plus hands the macro a promoted copy of the field instead of a reference into the
        // record; LONG{...} below does the same for the longer fields.
        EXPECT_EQ(+record.action, e.action);
        // Whatever the action, the record counts as new again, so the invitee is asked once more.
        EXPECT_EQ(+record.status, kStatusNew);
        EXPECT_EQ(+record.attendance, e.attendance);
        EXPECT_EQ(+site_.Member(e.invitee).newRequests, 1);
        // A deletion carries no new time or notes to check.
        if (e.action == kActionDelete) continue;
        EXPECT_EQ(+record.appointment.startSlot, kElevenAm);
        EXPECT_EQ(ReadRequestMemos(0, record).notes.Text(), "Moved");
        if (std::string(e.invitee) == "Dave") {
            // Dave has not run an update yet, so no entry in his host schedule belongs to this
            // request.
            EXPECT_EQ(LONG{record.appointment.hostId}, 0);
        }
    }
    const std::vector<WGREQUEST> outbox = OutboxRequests();
    // The edit rewrites the existing outbox entry under its old number and does not add a second
    // one.
    ASSERT_EQ(outbox.size(), 1u);
    EXPECT_EQ(+outbox[0].appointment.startSlot, kElevenAm);
    EXPECT_EQ(LONG{outbox[0].appointment.requestNumber}, number_);

    const pid_t bob = Spawn([this] {
        bob_->Activate();
        UpdateRequests();
        const std::vector<TAGAPPOINTSTRUCT> host = bob_->HostAppointments();
        // Exactly one appointment, now at slot 44, means the old entry was moved and not joined by
        // another. The size is tested first so that host[0] is read only when it exists.
        return host.size() == 1 && host[0].startSlot == kElevenAm ? 0 : 1;
    });
    EXPECT_EQ(ExitCodeOf(bob), 0) << "Bob's update moves Review to 11:00";
}

// The dialog's Cancel, and No in the confirmation, send nothing; Cancel in the confirmation keeps
// the dialog open with the member list emptied.
TEST_F(EditDialog, CancelAndNoChangeNothing) {
    // Comparing the whole file byte for byte catches any write, including one to a record this
    // test would not think of reading.
    const std::string before = RequestFileBytes(Site());
    script::ExpectDialog(IDD_EDIT_GROUP_APPOINTMENT)
        .Then(script::DropDownPick(IDC_GROUP_START_TIME, "11:00 am"))
        .Then(script::DoubleClickItem(IDC_GROUP_INVITED, 2))
        .Click(IDCANCEL);
    EXPECT_EQ(RunEdit(), IDCANCEL);
    // In the second run OK is clicked twice. The first confirmation is answered with Cancel, which
    // returns to the dialog, and the second with No, which closes it.
    script::ExpectDialog(IDD_EDIT_GROUP_APPOINTMENT)
        .Then(script::DropDownPick(IDC_GROUP_START_TIME, "11:00 am"))
        .Then(script::DoubleClickItem(IDC_GROUP_INVITED, 2))
        .Click(IDOK)
        .Inspect("still open, no members listed",
                 [](HWND dialog) {
                     EXPECT_TRUE(IsWindowVisible(dialog));
                     EXPECT_TRUE(ListTexts(dialog, IDC_GROUP_MEMBERS).empty());
                 })
        .Click(IDOK);
    script::ExpectBox(kConfirmChanges).Then(script::Answer(IDCANCEL));
    script::ExpectBox(kConfirmChanges).Then(script::Answer(IDNO));
    // No still ends the dialog with IDOK although nothing was sent, so the result alone does not
    // tell a caller that the request changed.
    EXPECT_EQ(RunEdit(), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(RequestFileBytes(Site()), before);
    const std::vector<WGREQUEST> outbox = OutboxRequests();
    ASSERT_EQ(outbox.size(), 1u);
    EXPECT_EQ(+outbox[0].appointment.startSlot, kTenAm);
    for (const char* name : {"Ann", "Bob", "Carol"}) EXPECT_EQ(+site_.Member(name).newRequests, 0) << name;
}

TEST_F(EditDialog, AnEmptyDescriptionIsToldAndKeepsTheDialogOpen) {
    const std::string before = RequestFileBytes(Site());
    // "Review" has six letters, hence six backspaces after the End key has put the caret behind
    // the last one.
    script::ExpectDialog(IDD_EDIT_GROUP_APPOINTMENT)
        .Click(IDC_GROUP_DESCRIPTION)
        .Key(VK_END)
        .Key(VK_BACK)
        .Key(VK_BACK)
        .Key(VK_BACK)
        .Key(VK_BACK)
        .Key(VK_BACK)
        .Key(VK_BACK)
        .Inspect("no description", [](HWND dialog) { EXPECT_EQ(DialogItemText(dialog, IDC_GROUP_DESCRIPTION), ""); })
        .Click(IDOK)
        .Inspect("still open", [](HWND dialog) { EXPECT_TRUE(IsWindowVisible(dialog)); })
        .Click(IDCANCEL);
    // The confirmation comes before the check of the description, so Yes is answered first and the
    // complaint follows.
    script::ExpectBox(kConfirmChanges).Then(script::Answer(IDYES));
    script::ExpectBox("No description has been entered!  A description is needed before this appointment can be saved.")
        .Then(script::Answer(IDOK));
    EXPECT_EQ(RunEdit(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(RequestFileBytes(Site()), before);
}

// Another process holds the request files' lock once the dialog is open: Yes sends nothing, the opener says the files
// are busy, and the dialog stays open for another try; the outbox entry is as it was.
TEST_F(EditDialog, BusyRequestFilesSendNothingAndKeepTheDialogOpen) {
    const std::string before = RequestFileBytes(Site());
    // Declared outside the script because a step fills it. It lives to the end of the test, so the
    // lock is still held when OK tries to save.
    std::unique_ptr<ByteHolder> holder;
    script::ExpectDialog(IDD_EDIT_GROUP_APPOINTMENT)
        .Inspect("another process takes the request files' lock",
                 [&](HWND) {
                     // Taking the lock from inside the script lets the dialog open undisturbed;
                     // only the saving meets the busy files.
                     holder = std::make_unique<ByteHolder>(Site(), kRequestFiles.lockByte);
                     EXPECT_TRUE(holder->Held());
                 })
        .Then(script::DropDownPick(IDC_GROUP_START_TIME, "11:00 am"))
        .Then(script::DoubleClickItem(IDC_GROUP_INVITED, 2))
        .Click(IDOK)
        .Inspect("still open", [](HWND dialog) { EXPECT_TRUE(IsWindowVisible(dialog)); })
        .Click(IDCANCEL);
    script::ExpectBox(kConfirmChanges).Then(script::Answer(IDYES));
    script::ExpectBox("Workgroup Busy, request file locked").Then(script::Answer(IDOK));
    // The result comes from the Cancel click at the end, since the failed save did not close the
    // dialog.
    EXPECT_EQ(RunEdit(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(RequestFileBytes(Site()), before);
    const std::vector<WGREQUEST> outbox = OutboxRequests();
    ASSERT_EQ(outbox.size(), 1u);
    EXPECT_EQ(+outbox[0].appointment.startSlot, kTenAm);
}

}  // namespace
