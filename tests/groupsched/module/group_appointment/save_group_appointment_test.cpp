// Saving the Create Group Appointment dialog: one request record per invitee under one request
// number with the notes and (when asked for) the invitee list, the invitees' flags and requested
// site appointments, the organiser's outbox entry naming the first invitee; what is refused and
// stores nothing; deliveries that fail; and the invitee finding the request in his own process.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "byte_holder.h"
#include "child_process.h"
#include "create_dialog_fixture.h"
#include "groupsched/data/filelayer/lock_file.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/requests/request_memos.h"
#include "groupsched/requests/update_requests.h"

namespace {

using namespace testsupport;
using Strings = std::vector<std::string>;

// Slots count quarter hours from midnight, so 10:00 am is 10 * 4 = 40.
constexpr SHORT kTenAm = 40;
// Lengths count the same quarter-hour slots, so 10:00 to 11:00 has length 4.
constexpr SHORT kOneHour = 4;

// The active user's outbox entries in key order, with their keys.
struct OutboxEntry {
    std::string key;
    WGREQUEST request;
};

// Walks the key index and reads the record behind each key, until the index gives any result other
// than ACCESS_OK. The caller must first activate the user whose outbox is wanted. An outbox that
// does not open gives an empty list, just as one without entries does.
std::vector<OutboxEntry> OutboxEntries() {
    std::vector<OutboxEntry> entries;
    std::unique_ptr<CIndexedDataFile> outbox(OpenOutboxList());
    if (!outbox) return entries;
    // The index functions write each key they find into this buffer. The entry's string is built
    // with the explicit length kOutboxKeyLength, so a zero byte inside a key would not cut it
    // short.
    char key[kOutboxKeyLength + 1] = {};
    LONG recordNumber = 0;
    for (int result = access_find_key_at_or_after(outbox->KeyHandle(), &recordNumber, key); result == ACCESS_OK;
         result = access_next_key(outbox->KeyHandle(), &recordNumber, key)) {
        // A key whose record cannot be read is left out, so the size of the result counts readable
        // records.
        WGREQUEST sent;
        if (access_read_record(outbox->DataHandle(), recordNumber, &sent) == ACCESS_OK)
            entries.push_back({std::string(key, kOutboxKeyLength), sent});
    }
    return entries;
}

// A test queues its whole script first, the dialog's clicks and then any message boxes, and
// RunDialog plays it. The dialog's chain must therefore end with a click that closes it, OK when
// the save should succeed and Cancel when a refused save leaves it open.
class SaveGroupAppointment : public CreateDialogSite {
protected:
    // Ann fills in "Review" on the host's day at 10:00 for an hour, invites Bob and Carol (Carol
    // optional), writes notes and, when asked, includes the invitee list; then OK.
    script::Expectation& FillReview(bool includeList, const char* notes = "Agenda") {
        // Nothing runs yet: the expectation is queued, and the returned reference lets the caller
        // append the closing clicks. Control on Carol keeps Bob selected, so one click on the add
        // button moves both. Three presses of Up bring the length to the four slots checked later.
        script::Expectation& dialog = script::ExpectDialog(IDD_CREATE_GROUP_APPOINTMENT)
                                          .Type(IDC_GROUP_DESCRIPTION, "Review")
                                          .Then(script::DropDownPick(IDC_GROUP_START_TIME, "10:00 am"))
                                          .Click(IDC_GROUP_LENGTH)
                                          .Key(VK_UP)
                                          .Key(VK_UP)
                                          .Key(VK_UP)
                                          .Then(script::SelectItemText(IDC_GROUP_MEMBERS, "Bob"))
                                          .Then(script::SelectItemText(IDC_GROUP_MEMBERS, "Carol", script::kControl))
                                          .Click(IDC_GROUP_ADD_REMOVE)
                                          .Then(script::SelectItemText(IDC_GROUP_INVITED, "Carol"))
                                          .Click(IDC_GROUP_OPTIONAL);
        if (includeList) dialog.Click(IDC_GROUP_INCLUDE_LIST);
        // Null notes skip both the Notes button and the script for the notes dialog. The two
        // belong together: a click without a queued dialog, or a queued dialog without its click,
        // would put the script out of step.
        if (notes) {
            dialog.Click(IDC_GROUP_NOTES);
            script::ExpectDialog(IDD_NOTES).Type(IDC_NOTES_TEXT, notes).Click(IDOK);
        }
        // The reference is used again after the notes dialog was queued, so queueing a further
        // expectation must not move the earlier ones.
        return dialog;
    }

    // Nothing of any request anywhere: no record, flag, site appointment or outbox entry.
    void ExpectNothingStored() {
        EXPECT_TRUE(SiteRequests(Site()).empty());
        // Dave is never invited by these tests; he is checked too so that a delivery to the wrong
        // member would show.
        for (const char* name : {"Ann", "Bob", "Carol", "Dave"}) {
            // The unary plus hands the macro a plain promoted value instead of a reference to the
            // record's field; the other checks on record fields do the same.
            EXPECT_EQ(+site_.Member(name).newRequests, 0) << name;
            EXPECT_TRUE(SiteAppointments(Site(), name).empty()) << name;
        }
        // OutboxEntries reads the outbox of the active user, and a stray entry would be in that of
        // Ann, the organiser.
        ann_->Activate();
        EXPECT_TRUE(OutboxEntries().empty());
    }
};

// Follows one successful save through each place it writes: the request records, their memos, the
// members' counts of new requests, the site appointments and Ann's outbox, and last the message to
// the module window.
TEST_F(SaveGroupAppointment, OkStoresOneRequestPerInviteeUnderOneNumberAndOneOutboxEntry) {
    FillReview(true).Click(IDOK);
    EXPECT_EQ(RunDialog(), IDOK);
    EXPECT_SCRIPT_DONE();

    const std::vector<SiteRequestRecord> records = SiteRequests(Site());
    ASSERT_EQ(records.size(), 3u);
    // The number is taken from one record and then used to look up the request of each invitee, so
    // all three lookups can match only if the records share it.
    const LONG number = records[0].request.appointment.requestNumber;
    EXPECT_GT(number, 0);
    // Attendance 0 is mandatory and 1 is optional. FillReview marks Carol alone as optional, so
    // the table also shows that the choice for one invitee does not reach the others.
    struct Expected {
        const char* invitee;
        SHORT attendance;
        SHORT accessLevel;  // Bob's line in the schedule view is connected with full access
    };
    for (const Expected& e : {Expected{"Ann", 0, kAccessViewOnly}, Expected{"Bob", 0, kAccessFull},
                              Expected{"Carol", 1, kAccessViewOnly}}) {
        SCOPED_TRACE(e.invitee);
        const WGREQUEST request = SiteRequest(Site(), e.invitee, number);
        EXPECT_EQ(FieldText(request.appointment.description), "Review");
        EXPECT_EQ(+request.appointment.date, kReviewDay);
        EXPECT_EQ(+request.appointment.startSlot, kTenAm);
        EXPECT_EQ(+request.appointment.length, kOneHour);
        EXPECT_EQ(+request.appointment.kind, kGroupAppointmentKind);
        EXPECT_STREQ(request.maker, "Ann");
        EXPECT_EQ(+request.attendance, e.attendance);
        EXPECT_EQ(+request.accessLevel, e.accessLevel);
        EXPECT_EQ(+request.action, kActionNew);
        EXPECT_EQ(+request.status, kStatusNew);
        const RequestMemos memos = ReadRequestMemos(0, request);
        EXPECT_EQ(memos.notes.Text(), "Agenda");
        EXPECT_EQ(memos.invitees.Text(), "Ann, Bob, Carol") << "the invited list's order";
        EXPECT_EQ(+site_.Member(e.invitee).newRequests, 1);
        // The meeting stands in the site appointments of each invitee before anyone has answered,
        // marked as requested and tied to the request record by the same number.
        const std::vector<WGAPPOINTMENT> published = SiteAppointments(Site(), e.invitee);
        ASSERT_EQ(published.size(), 1u);
        EXPECT_EQ(+published[0].requested, 1);
        EXPECT_EQ(+published[0].requestNumber, number);
        EXPECT_EQ(+published[0].startSlot, kTenAm);
    }
    EXPECT_EQ(+site_.Member("Dave").newRequests, 0);

    ann_->Activate();
    const std::vector<OutboxEntry> outbox = OutboxEntries();
    ASSERT_EQ(outbox.size(), 1u);
    // The key is made of the day, the start slot and the description, not of the request number.
    EXPECT_EQ(outbox[0].key, OutboxKey(kReviewDay, kTenAm, "Review"));
    EXPECT_EQ(+outbox[0].request.appointment.requestNumber, number);
    EXPECT_EQ(outbox[0].request.appointment.Member(), "Ann") << "the first invitee, handled last";

    // The filter lets only UM_NETWORKUPDATE through, so another message waiting for the module
    // window cannot satisfy the check.
    MSG update;
    EXPECT_TRUE(PeekMessage(&update, moduleWindow_, UM_NETWORKUPDATE, UM_NETWORKUPDATE, PM_REMOVE))
        << "the module window is told to update";
}

// The list must be absent from the record itself, which carries kNoInviteeList, and not merely
// empty when read. The notes are left out as well, so neither memo may come back.
TEST_F(SaveGroupAppointment, WithoutTheCheckBoxNoInviteeListIsStored) {
    FillReview(false, nullptr).Click(IDOK);
    EXPECT_EQ(RunDialog(), IDOK);
    EXPECT_SCRIPT_DONE();
    const std::vector<SiteRequestRecord> records = SiteRequests(Site());
    ASSERT_EQ(records.size(), 3u);
    for (const SiteRequestRecord& record : records) {
        EXPECT_EQ(+record.request.inviteeListId, kNoInviteeList) << record.request.appointment.Member();
        const RequestMemos memos = ReadRequestMemos(0, record.request);
        EXPECT_FALSE(memos.notes);
        EXPECT_FALSE(memos.invitees);
    }
}

// Saves the same meeting twice. Day, slot and description are equal in both rounds, so the request
// number is what tells the two requests apart.
TEST_F(SaveGroupAppointment, EachRequestGetsANewNumber) {
    for (int round = 0; round < 2; ++round) {
        FillReview(false, nullptr).Click(IDOK);
        EXPECT_EQ(RunDialog(), IDOK);
        EXPECT_SCRIPT_DONE();
    }
    const std::vector<WGAPPOINTMENT> bobs = SiteAppointments(Site(), "Bob");
    ASSERT_EQ(bobs.size(), 2u);
    EXPECT_NE(+bobs[0].requestNumber, +bobs[1].requestNumber);
    ann_->Activate();
    // Both entries have the same day, slot and description, the three parts of the outbox key, so
    // the outbox must keep two entries under equal keys and not replace the first.
    EXPECT_EQ(OutboxEntries().size(), 2u);
}

// Each case leaves out exactly one thing, so the box that appears can be traced to it. The refused
// OK keeps the dialog open, which is why the result is that of the later Cancel.
TEST_F(SaveGroupAppointment, NoInviteeOrNoDescriptionIsToldAndKeepsTheDialogOpenWithNothingStored) {
    struct Case {
        const char* what;
        const char* description;
        bool removeAnn;
        const char* told;
    };
    const Case cases[] = {
        {"nobody invited", "Review", true,
         "No users have been selected!  Users must be selected before this appointment can be saved."},
        {"no description", "", false,
         "No description has been entered!  A description is needed before this appointment can be saved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recording is cleared for each case, so the count of one box below does not include
        // the box of the case before.
        layer::ClearRecording();
        script::Expectation& dialog =
            script::ExpectDialog(IDD_CREATE_GROUP_APPOINTMENT).Type(IDC_GROUP_DESCRIPTION, c.description);
        // Ann, the organiser, is on the invited list from the start as its first line; a double
        // click on index 0 removes her and leaves the list empty.
        if (c.removeAnn) dialog.Then(script::DoubleClickItem(IDC_GROUP_INVITED, 0));
        dialog.Click(IDOK)
            .Inspect("still open", [](HWND window) { EXPECT_TRUE(IsWindowVisible(window)); })
            .Click(IDCANCEL);
        script::ExpectBox(c.told).Then(script::Answer(IDOK));
        EXPECT_EQ(RunDialog(), IDCANCEL);
        EXPECT_SCRIPT_DONE();
        const auto boxes = layer::RecordedOf("box");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Group Scheduling");
        EXPECT_EQ(boxes[0].flags & MB_ICONMASK, static_cast<DWORD>(MB_ICONINFORMATION));
        ExpectNothingStored();
    }
}

// Another process holds the site lock: the lock's box names the save, and after Cancel the dialog
// stays open with nothing stored.
TEST_F(SaveGroupAppointment, ABusySiteKeepsTheDialogOpenWithNothingStored) {
    ByteHolder holder(Site(), kSiteLockByte);
    // Without this check a holder that failed to get the byte would let the save go through, and
    // the test would fail for a misleading reason.
    ASSERT_TRUE(holder.Held());
    FillReview(true).Click(IDOK).Inspect("still open", [](HWND window) { EXPECT_TRUE(IsWindowVisible(window)); })
        .Click(IDCANCEL);
    script::ExpectBoxContaining("The save workgroup appointment operation").Then(script::Answer(IDCANCEL));
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
    // A depth of 0 shows that the abandoned attempt left no lock count behind in this process.
    EXPECT_EQ(teamcal::SiteLockDepth(), 0);
    ExpectNothingStored();
}

// The notes were already confirmed with OK in their own dialog, yet cancelling the main dialog
// must still leave no trace of the request.
TEST_F(SaveGroupAppointment, CancelStoresNothing) {
    FillReview(true).Click(IDCANCEL);
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
    ExpectNothingStored();
}

// The request file cannot be opened: every invitee is reported, last first, and the outbox entry
// is still written.
TEST_F(SaveGroupAppointment, AFailedDeliveryIsReportedPerInviteeAndTheOthersGoOn) {
    // A directory under the request file's name makes opening the file fail for every invitee,
    // while the other site files stay usable and the save can still get its request number.
    std::filesystem::create_directory(Site() + "wgreques.fil");
    FillReview(false, nullptr).Click(IDOK);
    // The invited list is Ann, Bob, Carol and is worked through from its end, so the boxes must be
    // queued in the reverse order.
    for (const char* name : {"Carol", "Bob", "Ann"}) {
        script::ExpectBox(std::string("Could not mail request to ") + name +
                          " because of a mail error.  See your system administrator.")
            .Then(script::Answer(IDOK));
    }
    // Failed deliveries do not refuse the save: the dialog closes with IDOK although no invitee
    // was reached.
    EXPECT_EQ(RunDialog(), IDOK);
    EXPECT_SCRIPT_DONE();
    for (const layer::RecordedEvent& box : layer::RecordedOf("box")) {
        EXPECT_EQ(box.caption, "Error");
        EXPECT_EQ(box.flags & MB_ICONMASK, static_cast<DWORD>(MB_ICONEXCLAMATION));
    }
    ann_->Activate();
    const std::vector<OutboxEntry> outbox = OutboxEntries();
    ASSERT_EQ(outbox.size(), 1u);
    EXPECT_EQ(FieldText(outbox[0].request.appointment.description), "Review");
}

// Ann saves in this process; Bob, in his own, updates his requests: the request enters his host
// schedule at once, since he gave Ann full access.
TEST_F(SaveGroupAppointment, TheInviteeFindsTheRequestInHisOwnProcess) {
    FillReview(true).Click(IDOK);
    EXPECT_EQ(RunDialog(), IDOK);
    EXPECT_SCRIPT_DONE();
    // The child reports through its exit code: 1 for a wrong number of host appointments, 2 for a
    // wrong description, day, start or length, 3 for a wrong note, 0 when all match.
    const pid_t bob = Spawn([this] {
        RecordingPanes panes;
        teamcal::SetModuleRequestPanes(&panes);
        bob_->Activate();
        UpdateRequests();
        // The panes are a local object, so the module's pointer to them is cleared before they go
        // out of scope.
        teamcal::SetModuleRequestPanes(nullptr);
        const std::vector<TAGAPPOINTSTRUCT> host = bob_->HostAppointments();
        if (host.size() != 1) return 1;
        if (std::string(host[0].description) != "Review" || host[0].date != kReviewDay ||
            host[0].startSlot != kTenAm || host[0].length != kOneHour) {
            return 2;
        }
        // Notes and invitee list arrive as two memos and are joined into one host note, with the
        // list under its own heading.
        return bob_->HostNote(host[0].noteId) == "Agenda\nInvitees:\nAnn, Bob, Carol" ? 0 : 3;
    });
    // The child's result is taken before the site is read again, since the status checked below is
    // written by that process.
    EXPECT_EQ(ExitCodeOf(bob), 0);
    std::vector<SiteRequestRecord> bobs = SiteRequestsFor(Site(), "Bob");
    ASSERT_EQ(bobs.size(), 1u);
    EXPECT_EQ(+bobs[0].request.status, kStatusConfirmed) << "written back by Bob's process";
}

// A request number file that holds no number gives no number: nothing is stored, the lock is let
// go, the busy text is told and the dialog stays open.
TEST_F(SaveGroupAppointment, NoRequestNumberStoresNothingAndKeepsTheDialogOpen) {
    const std::string serial = (std::filesystem::path(Site()) / "WGSERIAL.FIL").string();
    // The temporary stream is closed at the end of this statement, so both bytes are in the file
    // before the dialog runs.
    std::ofstream(serial, std::ios::binary) << "\x01\x02";
    FillReview(true)
        .Click(IDOK)
        .Inspect("still open", [](HWND window) { EXPECT_TRUE(IsWindowVisible(window)); })
        .Click(IDCANCEL);
    // The lock itself is free here, so this is not the box of a busy lock that offers Cancel; it
    // comes after the lock was taken and no number could be had.
    script::ExpectBox(
        "The save workgroup appointment operation could not be completed because the workgroup files are currently "
        "in use.")
        .Then(script::Answer(IDOK));
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(teamcal::SiteLockDepth(), 0) << "the site lock was let go";
    ExpectNothingStored();
    // The failed save must not repair or restart the number file, so its content is compared byte
    // for byte, read in binary mode.
    std::ifstream kept(serial, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "\x01\x02") << "the file is left as it was";
}

}  // namespace
