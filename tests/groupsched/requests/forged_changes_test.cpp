// Changes and deletions of an appointment the invitee applied, each written by its own process on
// one site and processed by the invitee's own: forged ones never touch his schedule, and one from
// the organiser goes in at once only when a kept key proves his full access.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/requests/applied_requests.h"
#include "groupsched/requests/request_answers.h"
#include "groupsched/requests/request_tag.h"
#include "groupsched/requests/update_requests.h"
#include "groupsched/requests/withdraw_request.h"
#include "process_request_fixture.h"
#include "site_directory.h"

namespace {

using namespace testsupport;

enum class Outcome { Ignored, Waits, Applied };

// Who writes the change or deletion, and how.
enum class Sender {
    NonMember,           // a record naming a maker the site does not know
    OtherMember,         // C, naming himself
    OtherMemberAsMaker,  // C, naming A and tagging under a guessed password
    MakerWithoutKey,     // A, whose key for B is gone
    MakerWithKeptKey,    // A in a later session, with the key his settings keep
};

struct Case {
    const char* what;
    Sender sender;
    SHORT action;
    Outcome outcome;
};

class ForgedChanges : public RequestUsers {
protected:
    // Runs body as the process of one user; the child's checks decide its exit code.
    int InProcess(const std::function<void()>& body) {
        pid_t child = RunChild([&] {
            MakeModuleWindow();
            teamcal::SetModuleRequestPanes(&panes_);
            body();
            return testing::Test::HasFailure() ? 1 : 0;
        });
        return WaitForChild(child);
    }

    // A's request to B, applied by B's update in his own process; the record as applied.
    WGREQUEST Applied(LONG number, SHORT slot) {
        EXPECT_EQ(InProcess([&] {
                      WGREQUEST sent = Deliver(*a_, RequestFor("A", "B", number, slot), "Agenda", "A, B");
                      AddToOutbox(*a_, sent);
                  }),
                  0);
        EXPECT_EQ(InProcess([&] {
                      b_->Activate();
                      UpdateRequests();
                  }),
                  0);
        return SiteRequest(Site(), "B", number);
    }

    // A record addressed to B as someone other than the module writes it.
    void AddForgedRecord(const WGREQUEST& applied, const char* maker, SHORT action, SHORT newSlot, bool guessedTag) {
        WGREQUEST forged(&applied);
        SetField(forged.maker, maker);
        forged.action = action;
        forged.status = kStatusNew;
        forged.accessLevel = kAccessFull;
        forged.appointment.noteId = kNoSiteNote;
        forged.inviteeListId = kNoInviteeList;
        if (action == kActionChange) forged.appointment.startSlot = newSlot;
        if (guessedTag) {
            SignRequest(forged, *DeriveRequestTagKey("guess", "B"));
        } else {
            std::memset(forged.tag, 0, sizeof forged.tag);
        }
        std::unique_ptr<CREQUESTFILES> files(OPENREQUESTFILES(Site().c_str()));
        ASSERT_TRUE(files);
        ASSERT_NE(files->AddRequest(forged), 0);
    }

    // The organiser's own change or withdrawal, through the module.
    void SendFromMaker(const WGREQUEST& applied, SHORT action, SHORT newSlot) {
        if (action == kActionChange) {
            DeliverChange(*a_, applied, newSlot);
        } else {
            a_->Activate();
            EXPECT_EQ(WithdrawRequest(&applied, 1), 1);
        }
    }

    void Send(const Case& c, const WGREQUEST& applied, SHORT newSlot) {
        switch (c.sender) {
        case Sender::NonMember:
            c_->Activate();
            AddForgedRecord(applied, "Mallory", c.action, newSlot, false);
            break;
        case Sender::OtherMember:
            c_->Activate();
            AddForgedRecord(applied, "C", c.action, newSlot, false);
            break;
        case Sender::OtherMemberAsMaker:
            c_->Activate();
            AddForgedRecord(applied, "A", c.action, newSlot, true);
            break;
        case Sender::MakerWithoutKey:
            a_->LoseScheduleKey("B");
            SendFromMaker(applied, c.action, newSlot);
            break;
        case Sender::MakerWithKeptKey:
            a_->StartLaterSession();
            SendFromMaker(applied, c.action, newSlot);
            break;
        }
    }
};

TEST_F(ForgedChanges, OnlyTheOrganiserWithHisKeyRewritesTheInviteesSchedule) {
    const Case cases[] = {
        {"deletion by a non-member", Sender::NonMember, kActionDelete, Outcome::Ignored},
        {"change by a non-member", Sender::NonMember, kActionChange, Outcome::Ignored},
        {"deletion by another member", Sender::OtherMember, kActionDelete, Outcome::Ignored},
        {"change by another member", Sender::OtherMember, kActionChange, Outcome::Ignored},
        {"deletion by another member naming the organiser", Sender::OtherMemberAsMaker, kActionDelete,
         Outcome::Waits},
        {"change by another member naming the organiser", Sender::OtherMemberAsMaker, kActionChange,
         Outcome::Waits},
        {"deletion by the organiser without the key", Sender::MakerWithoutKey, kActionDelete, Outcome::Waits},
        {"change by the organiser without the key", Sender::MakerWithoutKey, kActionChange, Outcome::Waits},
        {"deletion by the organiser with the kept key", Sender::MakerWithKeptKey, kActionDelete, Outcome::Applied},
        {"change by the organiser with the kept key", Sender::MakerWithKeptKey, kActionChange, Outcome::Applied},
    };
    LONG number = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++number;
        // A's full-access password for B, typed in this session.
        a_->ConnectWithFullAccess("B", "secret");
        const SHORT slot = static_cast<SHORT>((number - 501) * 8);
        const SHORT newSlot = static_cast<SHORT>(slot + 4);
        const WGREQUEST applied = Applied(number, slot);
        ASSERT_EQ(+applied.status, kStatusConfirmed);
        const LONG hostId = applied.appointment.hostId;
        ASSERT_NE(hostId, 0);

        ASSERT_EQ(InProcess([&] { Send(c, applied, newSlot); }), 0);
        ASSERT_EQ(InProcess([&] {
                      b_->Activate();
                      teamcal::ModuleRequestQueues().Clear();
                      UpdateRequests();
                      const bool listed = !panes_.inbox.empty() && panes_.inbox.back().request.appointment.requestNumber ==
                                                                       number;
                      EXPECT_EQ(listed, c.outcome == Outcome::Waits);
                      if (listed) {
                          EXPECT_EQ(+panes_.inbox.back().request.action, c.action);
                      }
                      // Only an applied deletion from another user is announced.
                      const bool announced = c.outcome == Outcome::Applied && c.action == kActionDelete;
                      EXPECT_EQ(QueuedTemplates(), announced ? std::vector<SHORT>{IDD_REQUEST_DELETED}
                                                             : std::vector<SHORT>{});
                  }),
                  0);

        b_->Activate();
        TAGAPPOINTSTRUCT host;
        const bool present = kvapi_read_appointment(b_->Database(), hostId, &host) && host.state == 0;
        std::vector<SiteRequestRecord> records;
        for (const SiteRequestRecord& record : SiteRequestsFor(Site(), "B")) {
            if (record.request.appointment.requestNumber == number) records.push_back(record);
        }
        switch (c.outcome) {
        case Outcome::Ignored:
            // His appointment stands; the forged record is gone and his own is as it was.
            ASSERT_TRUE(present);
            EXPECT_EQ(+host.startSlot, slot);
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(std::memcmp(&records[0].request, &applied, sizeof applied), 0);
            break;
        case Outcome::Waits: {
            // His appointment stands and the record waits for his answer (beside his own, when
            // it was added rather than sent in its place).
            ASSERT_TRUE(present);
            EXPECT_EQ(+host.startSlot, slot);
            std::vector<SHORT> waiting;
            for (const SiteRequestRecord& record : records) {
                if (record.request.status == kStatusNew) waiting.push_back(SHORT{record.request.action});
            }
            EXPECT_EQ(waiting, std::vector<SHORT>{c.action});
            break;
        }
        case Outcome::Applied:
            if (c.action == kActionDelete) {
                EXPECT_FALSE(present);
                EXPECT_TRUE(records.empty());
                EXPECT_FALSE(AppliedRequestOf(hostId).has_value());
            } else {
                ASSERT_TRUE(present);
                EXPECT_EQ(+host.startSlot, newSlot);
                ASSERT_EQ(records.size(), 1u);
                EXPECT_EQ(+records[0].request.status, kStatusConfirmed);
            }
            break;
        }
        // Each case leaves B's schedule empty for the next.
        if (kvapi_read_appointment(b_->Database(), hostId, &host) && host.state == 0) {
            kvapi_delete_appointment(b_->Database(), &host, 0);
        }
    }
}

// A change or withdrawal that waits is answered in the inbox: a change is confirmed or rejected
// like a new request, a withdrawal removes or keeps the appointment.
TEST_F(ForgedChanges, AWaitingChangeOrWithdrawalIsAnsweredInTheInbox) {
    struct Answer {
        const char* what;
        SHORT action;
        bool confirm;
    };
    const Answer answers[] = {
        {"change confirmed", kActionChange, true},
        {"change rejected", kActionChange, false},
        {"withdrawal: remove", kActionDelete, true},
        {"withdrawal: keep", kActionDelete, false},
    };
    LONG number = 700;
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.what);
        ++number;
        a_->ConnectWithFullAccess("B", "secret");
        const SHORT slot = static_cast<SHORT>((number - 701) * 8);
        const SHORT newSlot = static_cast<SHORT>(slot + 4);
        const WGREQUEST applied = Applied(number, slot);
        const LONG hostId = applied.appointment.hostId;
        Send({"", Sender::MakerWithoutKey, answer.action, Outcome::Waits}, applied, newSlot);
        b_->Activate();
        UpdateRequests();
        ASSERT_FALSE(panes_.inbox.empty());
        WGINBOXITEM item = panes_.inbox.back();
        ASSERT_EQ(+item.request.appointment.requestNumber, number);
        EXPECT_EQ(AnswerTemplateFor(item.request),
                  answer.action == kActionDelete ? IDD_REQUEST_WITHDRAWN : IDD_REQUEST_CONFIRM);

        if (answer.confirm) {
            EXPECT_EQ(AcceptRequest(item.workgroupIndex, &item.request, item.recordNumber, nullptr), 1);
        } else {
            RejectRequest(item.workgroupIndex, &item.request, item.recordNumber, nullptr);
        }

        TAGAPPOINTSTRUCT host;
        const bool present = kvapi_read_appointment(b_->Database(), hostId, &host) && host.state == 0;
        std::vector<SiteRequestRecord> records = SiteRequestsFor(Site(), "B");
        if (answer.action == kActionDelete && answer.confirm) {
            EXPECT_FALSE(present);
            EXPECT_TRUE(records.empty());
            EXPECT_FALSE(AppliedRequestOf(hostId).has_value());
            EXPECT_TRUE(SiteAppointments(Site(), "B").empty());
        } else {
            ASSERT_TRUE(present);
            EXPECT_EQ(+host.startSlot, answer.confirm ? newSlot : slot);
            ASSERT_EQ(records.size(), 1u);
            EXPECT_EQ(+records[0].request.status, answer.confirm ? kStatusConfirmed : kStatusRejected);
            ASSERT_TRUE(AppliedRequestOf(hostId).has_value());
            EXPECT_EQ(AppliedRequestOf(hostId)->requestNumber, number);
        }
        if (!(answer.action == kActionDelete && answer.confirm)) {
            // What stays in his schedule is published as it stands, and nothing as requested.
            std::vector<WGAPPOINTMENT> published = SiteAppointments(Site(), "B");
            ASSERT_EQ(published.size(), 1u);
            EXPECT_EQ(+published[0].hostId, hostId);
            EXPECT_EQ(+published[0].startSlot, answer.confirm ? newSlot : slot);
            EXPECT_EQ(+published[0].requested, 0);
            EXPECT_EQ(+published[0].requestNumber, number);
        }
        // Each case leaves B's schedule and the site empty for the next.
        if (present) kvapi_delete_appointment(b_->Database(), &host, 0);
        for (const SiteRequestRecord& record : records) DeleteRequestRecord(0, &record.request);
        for (const WGAPPOINTMENT& entry : SiteAppointments(Site(), "B")) DeleteWorkgroupAppointment(0, &entry);
        panes_.inbox.clear();
    }
}

// A maker who is not a member of the site is refused also for a request that only waits: the
// request stays listed, no notice comes, and his record goes.
TEST_F(ForgedChanges, ANonMemberIsRefusedAlsoForAWaitingRequest) {
    for (SHORT action : {kActionDelete, kActionChange}) {
        SCOPED_TRACE(action);
        const LONG number = 800 + action;
        const SHORT slot = static_cast<SHORT>(action * 16);
        const WGREQUEST waiting = Deliver(*a_, RequestFor("A", "C", number, slot, kAccessReadOnly));
        WGREQUEST forged(&waiting);
        SetField(forged.maker, "Mallory");
        forged.action = action;
        forged.appointment.noteId = kNoSiteNote;
        forged.inviteeListId = kNoInviteeList;
        {
            std::unique_ptr<CREQUESTFILES> files(OPENREQUESTFILES(Site().c_str()));
            ASSERT_TRUE(files);
            ASSERT_NE(files->AddRequest(forged), 0);
        }
        c_->Activate();
        teamcal::ModuleRequestQueues().Clear();
        UpdateRequests();
        EXPECT_EQ(panes_.InboxNumbers(), std::vector<LONG>{number});
        EXPECT_EQ(+panes_.inbox.back().request.action, kActionNew);
        EXPECT_TRUE(QueuedTemplates().empty());
        ASSERT_EQ(SiteRequestsFor(Site(), "C").size(), 1u);
        EXPECT_EQ(FieldText(SiteRequestsFor(Site(), "C")[0].request.maker), "A");
        DeleteRequestRecord(0, &waiting);
    }
}

// Without the key, the organiser's records claim no full access they cannot prove.
TEST_F(ForgedChanges, TheOrganiserWithoutTheKeyClaimsReadOnlyAccess) {
    const WGREQUEST applied = Applied(601, kMorning);
    a_->LoseScheduleKey("B");
    EXPECT_EQ(WithdrawRequest(&applied, 1), 1);
    const WGREQUEST withdrawn = SiteRequest(Site(), "B", 601);
    EXPECT_EQ(+withdrawn.accessLevel, kAccessReadOnly);
    const BYTE zero[kRequestTagSize] = {};
    EXPECT_EQ(std::memcmp(withdrawn.tag, zero, sizeof zero), 0);
}

}  // namespace
