// The invitee's answers and what they leave, the notes text a request enters with, the inbox
// match, and the queues of dialogs and notices.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "groupsched/data/state/network_timer.h"
#include "groupsched/requests/add_appointment_with_invitees.h"
#include "groupsched/requests/request_answers.h"
#include "groupsched/requests/request_memos.h"
#include "groupsched/requests/update_requests.h"
#include "process_request_fixture.h"
#include "script_checks.h"
#include "win/recorder.h"
#include "win/scripted_user.h"

namespace {

using namespace testsupport;

using RequestAnswers = RequestUsers;

TEST_F(RequestAnswers, TheHostNoteJoinsNotesAndInvitees) {
    struct Case {
        std::string notes;
        std::string invitees;
        std::string hostNote;
    };
    const Case cases[] = {
        {"Agenda", "A\nB", "Agenda\nInvitees:\nA\nB"},
        {"", "A\nB", "Invitees:\nA\nB"},
        {"Agenda", "", "Agenda"},
        {"", "", ""},
    };
    LONG number = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hostNote);
        ++number;
        WGREQUEST stored = Deliver(*a_, RequestFor("A", "B", number, static_cast<SHORT>(number - 400) * 8),
                                   c.notes, c.invitees);
        b_->Activate();
        LONG result = AddAppointmentWithInvitees(0, &stored);
        ASSERT_NE(result, 0);
        TAGAPPOINTSTRUCT host;
        ASSERT_TRUE(kvapi_read_appointment(b_->Database(), stored.appointment.hostId, &host));
        if (c.hostNote.empty()) {
            EXPECT_EQ(+host.noteId, 0);
        } else {
            EXPECT_EQ(b_->HostNote(host.noteId), c.hostNote);
        }
    }
}

TEST(NotesWithInvitees, PutsALineFeedOnlyAfterNotes) {
    EXPECT_EQ(NotesWithInvitees("Agenda", "A"), "Agenda\nInvitees:\nA");
    EXPECT_EQ(NotesWithInvitees("", "A"), "Invitees:\nA");
}

// Memos need not end with a NUL, and may hold one early: the text stops at either.
TEST(MemoBlock, TextIsBoundedByTheLength) {
    struct Case {
        std::string bytes;
        LONG length;
        std::string text;
    };
    const Case cases[] = {{"Agenda", 6, "Agenda"}, {"Agenda", 3, "Age"}, {std::string("Ag\0enda", 7), 7, "Ag"}};
    for (const Case& c : cases) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(c.bytes.size()));
        std::memcpy(GlobalLock(block), c.bytes.data(), c.bytes.size());
        GlobalUnlock(block);
        MemoBlock memo(block, c.length);
        EXPECT_EQ(memo.Text(), c.text);
    }
}

TEST_F(RequestAnswers, AcceptingWithTheCallersFilesWritesThroughThem) {
    Deliver(*a_, RequestFor("A", "C", 411, kMorning, kAccessReadOnly));
    SiteRequestRecord record = SiteRequests(Site()).at(0);
    c_->Activate();
    {
        std::unique_ptr<CREQUESTFILES> files(OpenRequestFilesForWorkgroup(0));
        ASSERT_TRUE(files);
        EXPECT_EQ(AcceptRequest(0, &record.request, record.number, files.get()), 1);
    }
    WGREQUEST stored = SiteRequest(Site(), "C", 411);
    EXPECT_EQ(+stored.status, kStatusConfirmed);
    ASSERT_EQ(c_->HostAppointments().size(), 1u);
    EXPECT_EQ(+stored.appointment.hostId, +c_->HostAppointments()[0].id);
    ASSERT_EQ(SiteAppointments(Site(), "C").size(), 1u);
    EXPECT_EQ(+SiteAppointments(Site(), "C")[0].hostId, +stored.appointment.hostId);
}

TEST_F(RequestAnswers, RejectingLeavesTheScheduleAndIsNeverProcessedAgain) {
    Deliver(*a_, RequestFor("A", "C", 421, kMorning, kAccessReadOnly));
    SiteRequestRecord record = SiteRequests(Site()).at(0);
    c_->Activate();
    RejectRequest(0, &record.request, record.number, nullptr);
    EXPECT_EQ(+SiteRequest(Site(), "C", 421).status, kStatusRejected);
    EXPECT_TRUE(SiteAppointments(Site(), "C").empty());
    UpdateRequests();
    EXPECT_TRUE(panes_.inbox.empty());
    EXPECT_TRUE(c_->HostAppointments().empty());
}

// A request addressed to someone other than the user is a resource booking, which has no way in
// yet: it stays unanswered as a conflict.
TEST_F(RequestAnswers, AcceptingForAnotherInviteeIsAConflict) {
    Deliver(*a_, RequestFor("A", "C", 431, kMorning, kAccessReadOnly));
    SiteRequestRecord record = SiteRequests(Site()).at(0);
    b_->Activate();
    EXPECT_EQ(AcceptRequest(0, &record.request, record.number, nullptr), 0);
    WGREQUEST stored = SiteRequest(Site(), "C", 431);
    EXPECT_EQ(+stored.status, kStatusSeen);
    EXPECT_EQ(+stored.accessLevel, kAccessReadOnly);
    EXPECT_TRUE(b_->HostAppointments().empty());
    EXPECT_EQ(QueuedTemplates(), std::vector<SHORT>{IDD_REQUEST_CONFLICT});
}

TEST(InboxMatch, NeedsDescriptionDaySlotAndRequestNumber) {
    WGREQUEST request = RequestFor("A", "B", 7);
    struct Case {
        const char* what;
        std::function<void(WGREQUEST&)> change;
        bool matches;
    };
    const Case cases[] = {
        {"the same", [](WGREQUEST&) {}, true},
        {"another invitee", [](WGREQUEST& r) { std::strcpy(r.appointment.member, "C"); }, true},
        {"another length", [](WGREQUEST& r) { r.appointment.length = 8; }, true},
        {"another description", [](WGREQUEST& r) { std::strcpy(r.appointment.description, "Lunch"); }, false},
        {"another day", [](WGREQUEST& r) { r.appointment.date += 1; }, false},
        {"another slot", [](WGREQUEST& r) { r.appointment.startSlot += 1; }, false},
        {"another request number", [](WGREQUEST& r) { r.appointment.requestNumber += 1; }, false},
    };
    for (const Case& c : cases) {
        WGREQUEST entry(&request);
        c.change(entry);
        EXPECT_EQ(teamcal::IsInboxMatch(entry, request), c.matches) << c.what;
    }
}

TEST(RequestQueues, QueueOnlyWithTheModuleWindowAndGiveTheNewestFirst) {
    WGREQUEST request = RequestFor("A", "B", 7);
    QueueRequestDialog(IDD_REQUEST_ADDED, &request);
    QueueResourceNotice("not kept");
    EXPECT_TRUE(teamcal::ModuleRequestQueues().Dialogs().empty());
    EXPECT_TRUE(teamcal::ModuleRequestQueues().Notices().empty());

    MakeModuleWindow();
    for (SHORT id : {IDD_REQUEST_ADDED, IDD_REQUEST_CONFLICT, IDD_REQUEST_DELETED}) {
        request.appointment.requestNumber = id;
        QueueRequestDialog(id, &request);
    }
    QueueRequestDialog(IDD_REQUEST_ADDED, nullptr);
    std::vector<SHORT> taken;
    while (auto entry = teamcal::ModuleRequestQueues().TakeNewestDialog()) {
        EXPECT_EQ(+entry->request.appointment.requestNumber, +entry->templateId);
        taken.push_back(entry->templateId);
    }
    EXPECT_EQ(taken, (std::vector<SHORT>{IDD_REQUEST_DELETED, IDD_REQUEST_CONFLICT, IDD_REQUEST_ADDED}));
}

TEST(RequestQueues, ResourceNoticesShowNewestFirstInTheirBox) {
    HWND window = MakeModuleWindow();
    QueueResourceNotice("Room A booked.");
    QueueResourceNotice("Projector booked.");
    teamcal::StartNetworkTimer();
    layer::script::ExpectBox("Projector booked.")
        .Inspect("the poll timer is stopped", [](HWND) { EXPECT_FALSE(teamcal::IsNetworkTimerRunning()); })
        .Then(layer::script::Answer(IDOK));
    layer::script::ExpectBox("Room A booked.").Then(layer::script::Answer(IDOK));
    layer::ClearRecording();
    ShowResourceNotices();
    EXPECT_SCRIPT_DONE();

    std::vector<layer::RecordedEvent> boxes = layer::RecordedOf("box");
    ASSERT_EQ(boxes.size(), 2u);
    for (const layer::RecordedEvent& box : boxes) {
        EXPECT_EQ(box.caption, "Resource Scheduling");
        EXPECT_EQ(box.window, window);
        EXPECT_EQ(box.flags & 0xF0u, MB_ICONINFORMATION);
        EXPECT_EQ(box.flags & 0x0Fu, MB_OK);
    }
    EXPECT_TRUE(teamcal::ModuleRequestQueues().Notices().empty());
    EXPECT_TRUE(teamcal::IsNetworkTimerRunning());
    teamcal::StopNetworkTimer();
}

}  // namespace
