// The invitee's update of the requests addressed to him: what enters his host schedule at once,
// what waits in the inbox, changes, deletions, and what the site's files hold afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "groupsched/data/filelayer/file_lock.h"
#include "groupsched/data/filelayer/lock_file.h"
#include "groupsched/requests/process_request.h"
#include "groupsched/requests/request_answers.h"
#include "groupsched/requests/request_tag.h"
#include "groupsched/requests/request_view_dlg.h"
#include "groupsched/requests/update_requests.h"
#include "groupsched/requests/withdraw_request.h"
#include "groupsched/data/site/site_lock.h"
#include "byte_holder.h"
#include "process_request_fixture.h"
#include "script_checks.h"
#include "win/recorder.h"

namespace {

using namespace testsupport;

using ProcessRequests = RequestUsers;

TEST_F(ProcessRequests, FullAccessRequestEntersTheScheduleWithNotesAndInvitees) {
    Deliver(*a_, RequestFor("A", "B", 101), "Agenda", "A\nB\nC");
    ASSERT_EQ(+SiteAppointments(Site(), "B").at(0).requested, 1);

    b_->Activate();
    UpdateRequests();

    std::vector<TAGAPPOINTSTRUCT> host = b_->HostAppointments();
    ASSERT_EQ(host.size(), 1u);
    EXPECT_STREQ(host[0].description, "Budget review");
    EXPECT_EQ(+host[0].date, kRequestDay);
    EXPECT_EQ(+host[0].startSlot, kMorning);
    EXPECT_EQ(+host[0].kind, kGroupAppointmentKind);
    EXPECT_EQ(b_->HostNote(host[0].noteId), "Agenda\nInvitees:\nA\nB\nC");

    WGREQUEST stored = SiteRequest(Site(), "B", 101);
    EXPECT_EQ(+stored.status, kStatusConfirmed);
    EXPECT_EQ(+stored.appointment.hostId, +host[0].id);
    EXPECT_EQ(+stored.appointment.requested, 0);

    std::vector<WGAPPOINTMENT> published = SiteAppointments(Site(), "B");
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(+published[0].requested, 0);
    EXPECT_EQ(+published[0].hostId, +host[0].id);
    EXPECT_EQ(+published[0].requestNumber, 101);

    EXPECT_TRUE(panes_.inbox.empty());
    EXPECT_EQ(panes_.clears, 1);
    EXPECT_EQ(panes_.reloads, 1);
}

TEST_F(ProcessRequests, TheAddedDialogFollowsNotifyOfChanges) {
    struct Case {
        bool notify;
        std::vector<SHORT> queued;
    };
    for (const Case& c : {Case{true, {IDD_REQUEST_ADDED}}, Case{false, {}}}) {
        SCOPED_TRACE(c.notify);
        teamcal::ModuleRequestQueues().Clear();
        LONG number = c.notify ? 111 : 112;
        Deliver(*a_, RequestFor("A", "B", number, c.notify ? kMorning : kAfternoon));
        b_->Activate();
        SetNotifyOfChanges(c.notify);
        UpdateRequests();
        EXPECT_EQ(+SiteRequest(Site(), "B", number).status, kStatusConfirmed);
        EXPECT_EQ(QueuedTemplates(), c.queued);
    }
}

TEST_F(ProcessRequests, NothingIsQueuedOrListedWithoutTheModuleWindowAndPanes) {
    teamcal::SetModuleWindow(nullptr);
    teamcal::SetModuleRequestPanes(nullptr);
    Deliver(*a_, RequestFor("A", "B", 121));
    Deliver(*a_, RequestFor("A", "C", 122, kMorning, kAccessReadOnly));
    b_->Activate();
    UpdateRequests();
    c_->Activate();
    UpdateRequests();
    EXPECT_EQ(+SiteRequest(Site(), "B", 121).status, kStatusConfirmed);
    EXPECT_EQ(+SiteRequest(Site(), "C", 122).status, kStatusNew);
    EXPECT_TRUE(teamcal::ModuleRequestQueues().Dialogs().empty());
}

// The user's own requests, and requests from others, by access level and status.
TEST_F(ProcessRequests, WhatEntersAtOnce) {
    struct Case {
        const char* what;
        const char* maker;
        SHORT accessLevel;
        SHORT status;
        bool entered;
    };
    const Case cases[] = {
        {"his own, new", "B", kAccessViewOnly, kStatusNew, true},
        {"his own, opened and closed unanswered", "B", kAccessViewOnly, kStatusSeen, false},
        {"his own, opened, with full access", "B", kAccessFull, kStatusSeen, true},
        {"another's, full access", "A", kAccessFull, kStatusNew, true},
        {"another's, read-only", "A", kAccessReadOnly, kStatusNew, false},
        {"another's, view-only", "A", kAccessViewOnly, kStatusNew, false},
    };
    LONG number = 130;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++number;
        teamcal::ModuleRequestQueues().Clear();
        SiteUser& maker = std::string(c.maker) == "B" ? *b_ : *a_;
        WGREQUEST request = RequestFor(c.maker, "B", number, static_cast<SHORT>(number - 130) * 8, c.accessLevel);
        request.status = c.status;
        Deliver(maker, request);

        b_->Activate();
        UpdateRequests();

        WGREQUEST stored = SiteRequest(Site(), "B", number);
        EXPECT_EQ(+stored.status, +c.entered ? kStatusConfirmed : c.status);
        EXPECT_EQ(stored.appointment.hostId != 0, c.entered);
        bool listed = !panes_.inbox.empty() && panes_.inbox.back().request.appointment.requestNumber == number;
        EXPECT_EQ(listed, !c.entered);
        // Only another user's request entered at once is announced.
        bool announced = QueuedTemplates() == std::vector<SHORT>{IDD_REQUEST_ADDED};
        EXPECT_EQ(announced, c.entered && std::string(c.maker) == "A");
    }
}

TEST_F(ProcessRequests, WithoutFullAccessTheRequestWaitsInTheInbox) {
    Deliver(*a_, RequestFor("A", "C", 141, kMorning, kAccessReadOnly), "Agenda");
    c_->Activate();
    UpdateRequests();

    EXPECT_TRUE(c_->HostAppointments().empty());
    ASSERT_EQ(panes_.InboxNumbers(), std::vector<LONG>{141});
    EXPECT_EQ(+panes_.inbox[0].workgroupIndex, 0);
    EXPECT_EQ(+panes_.inbox[0].recordNumber, SiteRequests(Site()).at(0).number);
    WGREQUEST stored = SiteRequest(Site(), "C", 141);
    EXPECT_EQ(+stored.status, kStatusNew);
    EXPECT_EQ(+stored.accessLevel, kAccessReadOnly);
    EXPECT_EQ(+SiteAppointments(Site(), "C").at(0).requested, 1);
    EXPECT_TRUE(QueuedTemplates().empty());

    // Each update lists the inbox anew.
    UpdateRequests();
    EXPECT_EQ(panes_.InboxNumbers(), std::vector<LONG>{141});
}

// The user reads the waiting request in the request view and confirms it: the same result as a
// request applied at once.
TEST_F(ProcessRequests, AWaitingRequestConfirmedInTheRequestViewEntersTheSchedule) {
    Deliver(*a_, RequestFor("A", "C", 142, kMorning, kAccessReadOnly), "Agenda", "A\nC");
    c_->Activate();
    HWND window = MakeModuleWindow();
    UpdateRequests();
    ASSERT_EQ(panes_.InboxNumbers(), std::vector<LONG>{142});
    WGINBOXITEM item = panes_.inbox[0];

    layer::script::ExpectDialog(IDD_REQUEST_CONFIRM).Click(IDC_REQUEST_CONFIRM);
    CRequestViewDlg dialog(item.workgroupIndex, &item.request, IDD_REQUEST_CONFIRM, CWnd::FromHandle(window));
    ASSERT_EQ(dialog.DoModal(), IDC_REQUEST_CONFIRM);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(AcceptRequest(item.workgroupIndex, &item.request, item.recordNumber, nullptr), 1);

    std::vector<TAGAPPOINTSTRUCT> host = c_->HostAppointments();
    ASSERT_EQ(host.size(), 1u);
    EXPECT_EQ(c_->HostNote(host[0].noteId), "Agenda\nInvitees:\nA\nC");
    WGREQUEST stored = SiteRequest(Site(), "C", 142);
    EXPECT_EQ(+stored.status, kStatusConfirmed);
    EXPECT_EQ(+stored.appointment.hostId, +host[0].id);
    EXPECT_EQ(+SiteAppointments(Site(), "C").at(0).requested, 0);
    DestroyWindow(window);
}

// Records claiming full access that the invitee's own key does not prove.
TEST_F(ProcessRequests, AForgedFullAccessRecordWaits) {
    struct Case {
        const char* what;
        std::function<void(WGREQUEST&)> forge;
    };
    const Case cases[] = {
        {"no tag", [](WGREQUEST& r) { std::memset(r.tag, 0, sizeof r.tag); }},
        {"tag under a guessed password",
         [](WGREQUEST& r) { SignRequest(r, *DeriveRequestTagKey("guess", "B")); }},
        {"tag of another length", [](WGREQUEST& r) { r.appointment.length = 8; }},
        {"tag of another request number", [](WGREQUEST& r) { r.appointment.requestNumber += 1000; }},
    };
    LONG number = 150;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++number;
        SHORT slot = static_cast<SHORT>(number - 150) * 8;
        Deliver(*a_, RequestFor("A", "B", number, slot));
        RewriteSiteRequest(Site(), "B", number, c.forge);
        LONG forgedNumber = number;
        for (const auto& record : SiteRequestsFor(Site(), "B")) {
            if (record.request.appointment.startSlot == slot) forgedNumber = record.request.appointment.requestNumber;
        }

        b_->Activate();
        UpdateRequests();

        EXPECT_TRUE(b_->HostAppointments().empty());
        WGREQUEST stored = SiteRequest(Site(), "B", forgedNumber);
        EXPECT_EQ(+stored.status, kStatusNew);
        EXPECT_EQ(+stored.accessLevel, kAccessFull);
        EXPECT_EQ(+panes_.inbox.back().request.appointment.requestNumber, forgedNumber);
    }
}

TEST_F(ProcessRequests, AConflictStaysInTheInboxWithTheConflictDialog) {
    AddOwnHostAppointment(*b_, kMorning);
    Deliver(*a_, RequestFor("A", "B", 161));
    b_->Activate();
    UpdateRequests();

    EXPECT_EQ(b_->HostAppointments().size(), 1u);
    WGREQUEST stored = SiteRequest(Site(), "B", 161);
    EXPECT_EQ(+stored.status, kStatusSeen);
    EXPECT_EQ(+stored.accessLevel, kAccessReadOnly);
    EXPECT_EQ(+stored.appointment.hostId, 0);
    EXPECT_EQ(panes_.InboxNumbers(), std::vector<LONG>{161});
    EXPECT_EQ(QueuedTemplates(), std::vector<SHORT>{IDD_REQUEST_CONFLICT});
    EXPECT_TRUE(SiteAppointments(Site(), "B").empty());

    // Its access level is now 1: later updates leave it in the inbox, without a new dialog.
    teamcal::ModuleRequestQueues().Clear();
    std::string before = RequestFileBytes(Site());
    UpdateRequests();
    EXPECT_EQ(RequestFileBytes(Site()), before);
    EXPECT_EQ(panes_.InboxNumbers(), std::vector<LONG>{161});
    EXPECT_TRUE(QueuedTemplates().empty());
    EXPECT_EQ(b_->HostAppointments().size(), 1u);
}

TEST_F(ProcessRequests, AChangeMovesTheAppliedAppointment) {
    Deliver(*a_, RequestFor("A", "B", 171), "Agenda", "A\nB");
    b_->Activate();
    UpdateRequests();
    LONG hostId = b_->HostAppointments().at(0).id;

    DeliverChange(*a_, SiteRequest(Site(), "B", 171), kAfternoon, "New agenda");
    b_->Activate();
    teamcal::ModuleRequestQueues().Clear();
    UpdateRequests();

    std::vector<TAGAPPOINTSTRUCT> host = b_->HostAppointments();
    ASSERT_EQ(host.size(), 1u);
    EXPECT_EQ(+host[0].id, hostId);
    EXPECT_EQ(+host[0].startSlot, kAfternoon);
    EXPECT_EQ(b_->HostNote(host[0].noteId), "New agenda");

    WGREQUEST stored = SiteRequest(Site(), "B", 171);
    EXPECT_EQ(+stored.status, kStatusConfirmed);
    EXPECT_EQ(+stored.action, kActionChange);
    EXPECT_EQ(+stored.appointment.hostId, hostId);
    std::vector<WGAPPOINTMENT> published = SiteAppointments(Site(), "B");
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(+published[0].startSlot, kAfternoon);
    EXPECT_EQ(+published[0].requested, 0);
    EXPECT_EQ(+published[0].hostId, hostId);
    EXPECT_TRUE(QueuedTemplates().empty());
}

TEST_F(ProcessRequests, AChangeThatNoLongerFitsRemovesTheAppointmentAndWaits) {
    Deliver(*a_, RequestFor("A", "B", 181));
    b_->Activate();
    UpdateRequests();
    AddOwnHostAppointment(*b_, kAfternoon);

    DeliverChange(*a_, SiteRequest(Site(), "B", 181), kAfternoon);
    b_->Activate();
    teamcal::ModuleRequestQueues().Clear();
    UpdateRequests();

    std::vector<TAGAPPOINTSTRUCT> host = b_->HostAppointments();
    ASSERT_EQ(host.size(), 1u);
    EXPECT_STREQ(host[0].description, "Dentist");
    WGREQUEST stored = SiteRequest(Site(), "B", 181);
    EXPECT_EQ(+stored.status, kStatusSeen);
    EXPECT_EQ(+stored.accessLevel, kAccessReadOnly);
    EXPECT_EQ(+stored.appointment.hostId, 0);
    EXPECT_EQ(panes_.InboxNumbers(), std::vector<LONG>{181});
    EXPECT_EQ(QueuedTemplates(), std::vector<SHORT>{IDD_REQUEST_CONFLICT});
    EXPECT_TRUE(SiteAppointments(Site(), "B").empty());
}

TEST_F(ProcessRequests, AChangeOfAWaitingRequestReplacesItsInboxEntry) {
    Deliver(*a_, RequestFor("A", "C", 191, kMorning, kAccessReadOnly));
    c_->Activate();
    UpdateRequests();
    ASSERT_EQ(panes_.InboxNumbers(), std::vector<LONG>{191});

    DeliverChange(*a_, SiteRequest(Site(), "C", 191), kAfternoon);
    c_->Activate();
    UpdateRequests();
    ASSERT_EQ(panes_.InboxNumbers(), std::vector<LONG>{191});
    EXPECT_EQ(+panes_.inbox[0].request.appointment.startSlot, kAfternoon);
    EXPECT_EQ(+panes_.inbox[0].request.action, kActionChange);
    EXPECT_EQ(+SiteRequest(Site(), "C", 191).status, kStatusNew);
    EXPECT_TRUE(c_->HostAppointments().empty());
}

// ProcessChangedRequest on its own, with an inbox already listed: the entry of the same request
// goes, another request alike in description, day and slot stays.
TEST_F(ProcessRequests, AChangeRemovesOnlyItsOwnInboxEntry) {
    WGREQUEST first = Deliver(*a_, RequestFor("A", "C", 201, kMorning, kAccessReadOnly));
    WGREQUEST second = Deliver(*a_, RequestFor("A", "C", 202, kMorning, kAccessReadOnly));
    c_->Activate();
    UpdateRequests();
    ASSERT_EQ(panes_.InboxNumbers(), (std::vector<LONG>{201, 202}));

    struct Step {
        WGREQUEST* request;
        std::vector<LONG> inbox;  // afterwards: the changed request is listed at the end
    };
    for (const Step& step : {Step{&first, {202, 201}}, Step{&second, {201, 202}}}) {
        SCOPED_TRACE(+step.request->appointment.requestNumber);
        WGINBOXITEM item(step.request, 0, 0);
        item.request.action = kActionChange;
        EXPECT_EQ(ProcessChangedRequest(&item, nullptr), 0);
        EXPECT_EQ(panes_.InboxNumbers(), step.inbox);
    }
}

// A host id that names no appointment the user's record says a request entered: the user's own
// appointment there is never rewritten nor removed, and the record goes from the site unread.
TEST_F(ProcessRequests, AHostIdOfAnOrdinaryAppointmentIsNeverActedOn) {
    LONG own = AddOwnHostAppointment(*b_, kAfternoon);
    struct Case {
        SHORT action;
        LONG number;
    };
    for (const Case& c : {Case{kActionChange, 211}, Case{kActionDelete, 212}}) {
        SCOPED_TRACE(c.action);
        WGREQUEST request = RequestFor("A", "B", c.number, kMorning);
        request.action = c.action;
        request.appointment.hostId = own;
        Deliver(*a_, request);
        b_->Activate();
        UpdateRequests();

        TAGAPPOINTSTRUCT record;
        ASSERT_TRUE(kvapi_read_appointment(b_->Database(), own, &record));
        EXPECT_EQ(+record.startSlot, kAfternoon);
        EXPECT_STREQ(record.description, "Dentist");
        EXPECT_EQ(b_->HostAppointments().size(), 1u);
        EXPECT_TRUE(SiteRequestsFor(Site(), "B").empty());
        EXPECT_TRUE(panes_.inbox.empty());
        EXPECT_TRUE(QueuedTemplates().empty());
    }
}

TEST_F(ProcessRequests, ADeletionFromTheMakerRemovesEverything) {
    WGREQUEST sent = Deliver(*a_, RequestFor("A", "B", 221), "Agenda", "A\nB");
    AddToOutbox(*a_, sent);
    b_->Activate();
    UpdateRequests();
    ASSERT_EQ(b_->HostAppointments().size(), 1u);
    WGREQUEST applied = SiteRequest(Site(), "B", 221);

    a_->Activate();
    SetNewRequestFlag(Site(), "B", 0);
    EXPECT_EQ(WithdrawRequest(&sent, 1), 1);
    WGREQUEST withdrawn = SiteRequest(Site(), "B", 221);
    EXPECT_EQ(+withdrawn.action, kActionDelete);
    EXPECT_EQ(+withdrawn.status, kStatusNew);
    EXPECT_EQ(+site_.Member("B").newRequests, 1);
    EXPECT_TRUE(OutboxNumbers().empty());
    // Nothing at the invitee yet.
    b_->Activate();
    EXPECT_EQ(b_->HostAppointments().size(), 1u);

    teamcal::ModuleRequestQueues().Clear();
    UpdateRequests();
    EXPECT_TRUE(b_->HostAppointments().empty());
    EXPECT_TRUE(SiteRequests(Site()).empty());
    EXPECT_TRUE(InviteeKeys(Site()).empty());
    EXPECT_TRUE(MakerKeys(Site()).empty());
    EXPECT_TRUE(SiteAppointments(Site(), "B").empty());
    EXPECT_EQ(SiteMemoLength(Site(), applied.appointment.noteId), 0);
    EXPECT_EQ(SiteMemoLength(Site(), applied.inviteeListId), 0);
    EXPECT_EQ(QueuedTemplates(), std::vector<SHORT>{IDD_REQUEST_DELETED});
}

TEST_F(ProcessRequests, ADeletionTheUserMadeHimselfShowsNoDialog) {
    WGREQUEST sent = Deliver(*b_, RequestFor("B", "B", 231, kMorning, kAccessViewOnly));
    AddToOutbox(*b_, sent);
    UpdateRequests();
    ASSERT_EQ(b_->HostAppointments().size(), 1u);
    EXPECT_TRUE(QueuedTemplates().empty());

    EXPECT_EQ(WithdrawRequest(&sent, 1), 1);
    UpdateRequests();
    EXPECT_TRUE(b_->HostAppointments().empty());
    EXPECT_TRUE(SiteRequests(Site()).empty());
    EXPECT_TRUE(QueuedTemplates().empty());
}

TEST_F(ProcessRequests, ADeletionOfAWaitingRequestTakesOnlyItsOwnInboxEntry) {
    WGREQUEST first = Deliver(*a_, RequestFor("A", "C", 241, kMorning, kAccessReadOnly));
    Deliver(*a_, RequestFor("A", "C", 242, kMorning, kAccessReadOnly));
    c_->Activate();
    UpdateRequests();
    ASSERT_EQ(panes_.InboxNumbers(), (std::vector<LONG>{241, 242}));

    // With the inbox as listed, the deletion takes its own entry, and once it is gone no other.
    WGINBOXITEM item(&first, 0, 0);
    item.request.action = kActionDelete;
    ProcessDeletedRequest(&item);
    EXPECT_EQ(panes_.InboxNumbers(), std::vector<LONG>{242});
    ProcessDeletedRequest(&item);
    EXPECT_EQ(panes_.InboxNumbers(), std::vector<LONG>{242});
    EXPECT_EQ(QueuedTemplates(), (std::vector<SHORT>{IDD_REQUEST_DELETED, IDD_REQUEST_DELETED}));
}

// Two requests alike in description, day and slot: withdrawing one never touches the other, in
// the maker's outbox nor in the invitee's inbox.
TEST_F(ProcessRequests, WithdrawingOneOfTwoAlikeRequests) {
    WGREQUEST kept = Deliver(*a_, RequestFor("A", "C", 245, kMorning, kAccessReadOnly));
    WGREQUEST withdrawn = Deliver(*a_, RequestFor("A", "C", 246, kMorning, kAccessReadOnly));
    AddToOutbox(*a_, kept);
    AddToOutbox(*a_, withdrawn);

    EXPECT_EQ(WithdrawRequest(&withdrawn, 1), 1);
    EXPECT_EQ(OutboxNumbers(), std::vector<LONG>{245});
    EXPECT_EQ(+SiteRequest(Site(), "C", 245).action, kActionNew);
    EXPECT_EQ(+SiteRequest(Site(), "C", 246).action, kActionDelete);

    c_->Activate();
    UpdateRequests();
    EXPECT_EQ(panes_.InboxNumbers(), std::vector<LONG>{245});
    ASSERT_EQ(SiteRequestsFor(Site(), "C").size(), 1u);
    EXPECT_EQ(+SiteRequestsFor(Site(), "C")[0].request.appointment.requestNumber, 245);

    // A second withdrawal of the same request finds no outbox entry.
    a_->Activate();
    EXPECT_EQ(WithdrawRequest(&withdrawn, 1), 0);
    EXPECT_EQ(OutboxNumbers(), std::vector<LONG>{245});
}

TEST_F(ProcessRequests, WithdrawingWithoutNoticeLeavesTheAppliedAppointments) {
    WGREQUEST toB = Deliver(*a_, RequestFor("A", "B", 247), "Agenda", "B\nC");
    WGREQUEST toC = Deliver(*a_, RequestFor("A", "C", 247, kMorning, kAccessReadOnly), "Agenda", "B\nC");
    Deliver(*a_, RequestFor("A", "C", 248, kMorning, kAccessReadOnly));
    AddToOutbox(*a_, toB);
    b_->Activate();
    UpdateRequests();
    ASSERT_EQ(b_->HostAppointments().size(), 1u);
    WGREQUEST applied = SiteRequest(Site(), "B", 247);

    a_->Activate();
    SetNewRequestFlag(Site(), "B", 0);
    EXPECT_EQ(WithdrawRequest(&toB, 0), 1);
    EXPECT_TRUE(OutboxNumbers().empty());
    EXPECT_TRUE(SiteRequestsFor(Site(), "B").empty());
    ASSERT_EQ(SiteRequestsFor(Site(), "C").size(), 1u);
    EXPECT_EQ(+SiteRequestsFor(Site(), "C")[0].request.appointment.requestNumber, 248);
    EXPECT_EQ(InviteeKeys(Site()).size(), 1u);
    EXPECT_EQ(MakerKeys(Site()).size(), 1u);
    for (LONG id : {applied.appointment.noteId, applied.inviteeListId, toC.appointment.noteId, toC.inviteeListId}) {
        EXPECT_EQ(SiteMemoLength(Site(), id), 0) << id;
    }
    EXPECT_EQ(+site_.Member("B").newRequests, 0);

    b_->Activate();
    UpdateRequests();
    EXPECT_EQ(b_->HostAppointments().size(), 1u);
}

TEST_F(ProcessRequests, WithdrawingWithoutTheSiteLockDoesNothing) {
    WGREQUEST sent = Deliver(*a_, RequestFor("A", "B", 249));
    AddToOutbox(*a_, sent);
    std::string before = RequestFileBytes(Site());
    {
        ByteHolder holder(Site(), kSiteLockByte);
        ASSERT_TRUE(holder.Held());
        EXPECT_EQ(WithdrawRequest(&sent, 1), 0);
        EXPECT_EQ(WithdrawRequest(&sent, 0), 0);
    }
    EXPECT_EQ(RequestFileBytes(Site()), before);
    EXPECT_EQ(OutboxNumbers(), std::vector<LONG>{249});
}

TEST_F(ProcessRequests, RecordsAnsweredBeforeAreNeverProcessedAgain) {
    struct Case {
        SHORT status;
        SHORT action;
    };
    const Case cases[] = {{kStatusConfirmed, kActionNew},
                          {kStatusRejected, kActionNew},
                          {kStatusConfirmed, kActionDelete},
                          {kStatusRejected, kActionChange}};
    LONG number = 250;
    for (const Case& c : cases) {
        ++number;
        Deliver(*a_, RequestFor("A", "B", number, static_cast<SHORT>(number - 250) * 8));
        RewriteSiteRequest(Site(), "B", number, [&](WGREQUEST& r) {
            r.status = c.status;
            r.action = c.action;
        });
    }
    std::string before = RequestFileBytes(Site());
    std::size_t published = SiteAppointments(Site(), "B").size();

    b_->Activate();
    UpdateRequests();
    EXPECT_EQ(RequestFileBytes(Site()), before);
    EXPECT_TRUE(b_->HostAppointments().empty());
    EXPECT_EQ(SiteAppointments(Site(), "B").size(), published);
    EXPECT_TRUE(panes_.inbox.empty());
    EXPECT_TRUE(QueuedTemplates().empty());
}

TEST_F(ProcessRequests, AnUnknownActionGivesOnlyTheDebugText) {
    Deliver(*a_, RequestFor("A", "B", 261));
    RewriteSiteRequest(Site(), "B", 261, [](WGREQUEST& r) { r.action = 7; });
    Deliver(*a_, RequestFor("A", "B", 262, kAfternoon));
    WGREQUEST unknown = SiteRequest(Site(), "B", 261);
    layer::ClearRecording();

    b_->Activate();
    UpdateRequests();

    std::vector<layer::RecordedEvent> debug = layer::RecordedOf("debug");
    ASSERT_EQ(debug.size(), 1u);
    EXPECT_EQ(debug[0].text, "Unrecognized action for request in CTeamCalWin.UpdateRequests!");
    WGREQUEST after = SiteRequest(Site(), "B", 261);
    EXPECT_EQ(std::memcmp(&after, &unknown, sizeof after), 0);
    // The walk goes on to the next record.
    EXPECT_EQ(+SiteRequest(Site(), "B", 262).status, kStatusConfirmed);
    std::vector<TAGAPPOINTSTRUCT> host = b_->HostAppointments();
    ASSERT_EQ(host.size(), 1u);
    EXPECT_EQ(+host[0].startSlot, kAfternoon);
    EXPECT_TRUE(panes_.inbox.empty());
}

TEST_F(ProcessRequests, EachUserWalksOnlyHisOwnRecords) {
    SiteUser& ann = site_.AddUser("Ann");
    SiteUser& anne = site_.AddUser("Anne");
    ann.SetFullAccessPassword("ann-pass");
    anne.SetFullAccessPassword("anne-pass");
    a_->ConnectWithFullAccess("Ann", "ann-pass");
    a_->ConnectWithFullAccess("Anne", "anne-pass");
    Deliver(*a_, RequestFor("A", "Ann", 271));
    Deliver(*a_, RequestFor("A", "Anne", 272));

    ann.Activate();
    UpdateRequests();
    EXPECT_EQ(ann.HostAppointments().size(), 1u);
    EXPECT_EQ(+SiteRequest(Site(), "Ann", 271).status, kStatusConfirmed);
    EXPECT_EQ(+SiteRequest(Site(), "Anne", 272).status, kStatusNew);

    anne.Activate();
    UpdateRequests();
    EXPECT_EQ(anne.HostAppointments().size(), 1u);
    EXPECT_EQ(+SiteRequest(Site(), "Anne", 272).status, kStatusConfirmed);
    ann.Activate();
    EXPECT_EQ(ann.HostAppointments().size(), 1u);
}

TEST_F(ProcessRequests, AWalkThatCannotReopenTheFilesRaisesTheFlagAgain) {
    // Without the module window the busy request files give only a beep.
    teamcal::SetModuleWindow(nullptr);
    Deliver(*a_, RequestFor("A", "C", 281, kMorning, kAccessReadOnly));
    Deliver(*a_, RequestFor("A", "C", 282, kAfternoon, kAccessReadOnly));
    SetNewRequestFlag(Site(), "C", 0);

    // While the first request is listed, another opener takes the request files.
    std::unique_ptr<CFileLock> other;
    panes_.onAdd = [&] {
        if (!other) other = std::make_unique<CFileLock>(Site().c_str(), kRequestFilesLockByte, TRUE);
    };
    c_->Activate();
    UpdateRequests();
    ASSERT_TRUE(other && other->IsLocked());
    EXPECT_EQ(panes_.InboxNumbers(), std::vector<LONG>{281});
    EXPECT_EQ(+site_.Member("C").newRequests, 1);
    EXPECT_EQ(teamcal::SiteLockDepth(), 0);
    EXPECT_EQ(panes_.reloads, 1);

    // The next update finds both; a walk that finishes leaves the flag alone.
    other.reset();
    panes_.onAdd = nullptr;
    SetNewRequestFlag(Site(), "C", 0);
    UpdateRequests();
    EXPECT_EQ(panes_.InboxNumbers(), (std::vector<LONG>{281, 282}));
    EXPECT_EQ(+site_.Member("C").newRequests, 0);
}

TEST_F(ProcessRequests, BusyFilesOrSiteLetNothingBeProcessed) {
    teamcal::SetModuleWindow(nullptr);
    Deliver(*a_, RequestFor("A", "B", 291));
    b_->Activate();
    {
        // Request files held by another user: the inbox is emptied and the outbox reloaded.
        ByteHolder holder(Site(), kRequestFilesLockByte);
        ASSERT_TRUE(holder.Held());
        panes_.inbox.push_back(WGINBOXITEM(&SiteRequests(Site()).at(0).request, 0, 1));
        UpdateRequests();
        EXPECT_TRUE(panes_.inbox.empty());
        EXPECT_EQ(panes_.reloads, 1);
    }
    {
        // The site lock held by another user: nothing at all.
        ByteHolder holder(Site(), kSiteLockByte);
        ASSERT_TRUE(holder.Held());
        UpdateRequests();
        EXPECT_EQ(panes_.clears, 1);
        EXPECT_EQ(panes_.reloads, 1);
    }
    EXPECT_TRUE(b_->HostAppointments().empty());
    EXPECT_EQ(+SiteRequest(Site(), "B", 291).status, kStatusNew);
}

// The maker and the invitee in processes of their own.
TEST_F(ProcessRequests, TheMakerSendsAndTheInviteeUpdatesInSeparateProcesses) {
    pid_t maker = RunChild([&] {
        Deliver(*a_, RequestFor("A", "B", 301), "Agenda", "A\nB");
        return testing::Test::HasFailure() ? 1 : 0;
    });
    ASSERT_EQ(WaitForChild(maker), 0);
    pid_t invitee = RunChild([&] {
        b_->Activate();
        UpdateRequests();
        return 0;
    });
    ASSERT_EQ(WaitForChild(invitee), 0);

    b_->Activate();
    std::vector<TAGAPPOINTSTRUCT> host = b_->HostAppointments();
    ASSERT_EQ(host.size(), 1u);
    EXPECT_EQ(b_->HostNote(host[0].noteId), "Agenda\nInvitees:\nA\nB");
    WGREQUEST stored = SiteRequest(Site(), "B", 301);
    EXPECT_EQ(+stored.status, kStatusConfirmed);
    EXPECT_EQ(+stored.appointment.hostId, +host[0].id);
    ASSERT_EQ(SiteAppointments(Site(), "B").size(), 1u);
    EXPECT_EQ(+SiteAppointments(Site(), "B")[0].requested, 0);
}

}  // namespace
