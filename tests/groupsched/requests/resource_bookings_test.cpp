// Resource bookings between two real processes on one site: the requester (this process) sends
// requests to Bob's resources, and Bob's own process, at its update, books, refuses, moves and
// cancels them. Also the overlap rule of a booked resource.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "groupsched/data/appointments/resource_appt_file.h"
#include "groupsched/data/appointments/resource_bookings.h"
#include "groupsched/data/settings/group_settings.h"
#include "groupsched/requests/request_answers.h"
#include "groupsched/requests/request_queues.h"
#include "groupsched/requests/resource_requests.h"
#include "groupsched/requests/withdraw_request.h"
#include "host/kvproc.h"
#include "member_samples.h"
#include "process_request_fixture.h"
#include "published_appointment.h"

namespace {

using namespace testsupport;

const LONG kDay = kvproc_date_text_to_day("03/14/2025");
constexpr SHORT kTen = 40;
constexpr SHORT kElevenAm = 44;

// A request for the day, an hour long unless told.
WGREQUEST ResourceRequest(const std::string& maker, const std::string& resource, LONG number, SHORT slot,
                          SHORT accessLevel, SHORT length = 4) {
    WGREQUEST request = RequestFor(maker, resource, number, slot, accessLevel, "Review");
    request.appointment.date = kDay;
    request.appointment.length = length;
    return request;
}

// Bob's booking list, in key order.
std::vector<WGRESOURCEAPPT> Bookings() {
    std::vector<WGRESOURCEAPPT> bookings;
    std::unique_ptr<CIndexedDataFile> list(OpenResourceApptFile());
    if (!list) return bookings;
    char key[kResourceApptKeyLength + 1] = {};
    LONG recordNumber = 0;
    for (int result = access_find_key_at_or_after(list->KeyHandle(), &recordNumber, key); result == ACCESS_OK;
         result = access_next_key(list->KeyHandle(), &recordNumber, key)) {
        WGRESOURCEAPPT booking;
        if (access_read_record(list->DataHandle(), recordNumber, &booking) == ACCESS_OK) bookings.push_back(booking);
    }
    return bookings;
}

// "slot/length/requested/host id" of each of the member's site entries of the day.
std::vector<std::string> SiteDay(const std::string& member) {
    std::vector<std::string> texts;
    std::vector<WGAPPOINTMENT*> day;
    LoadMemberAppointments(0, member.c_str(), kDay, day);
    for (WGAPPOINTMENT* entry : day) {
        texts.push_back(std::to_string(entry->startSlot) + "/" + std::to_string(entry->length) + "/" +
                        std::to_string(entry->requested) + "/#" + std::to_string(entry->requestNumber));
        delete entry;
    }
    return texts;
}

// Ann and Carol request Bob's resources "Projector" and "Projector2"; Ann knows the full-access
// password of both (Bob's, which his resources have), Carol none.
class ResourceBookings : public testing::Test {
protected:
    void SetUp() override {
        ann_ = &site_.AddUser("Ann");
        bob_ = &site_.AddUser("Bob");
        carol_ = &site_.AddUser("Carol");
        bob_->SetFullAccessPassword("secret");
        for (const char* resource : {"Projector", "Projector2"}) {
            SaveMember(Site().c_str(), Resource(resource, "Bob"));
            ASSERT_TRUE(GETWORKGROUPMEMBER(Site().c_str(), resource, nullptr));
            ann_->ConnectWithFullAccess(resource, "secret");
        }
        MakeModuleWindow();
    }

    const std::string& Site() const { return site_.Site(); }

    // Runs the owner's update of his resources in a process of his own, with NOTIFYOFREQUEST on
    // unless told; the body checks what that process sees afterwards.
    void BobsUpdate(const std::function<void(SHORT flagged, RecordingPanes& panes)>& check, bool notify = true) {
        const pid_t bob = Spawn([&] {
            RecordingPanes panes;
            teamcal::SetModuleRequestPanes(&panes);
            bob_->Activate();
            SetNotifyOfRequest(notify ? TRUE : FALSE);
            teamcal::ModuleRequestQueues().Clear();
            const SHORT flagged = ProcessResourceRequests();
            check(flagged, panes);
            teamcal::SetModuleRequestPanes(nullptr);
            std::fflush(nullptr);
            return testing::Test::HasFailure() ? 1 : 0;
        });
        EXPECT_EQ(ExitCodeOf(bob), 0) << "Bob's process's failures are printed above";
        ann_->Activate();
    }

    SharedSite site_;
    SiteUser* ann_ = nullptr;
    SiteUser* bob_ = nullptr;
    SiteUser* carol_ = nullptr;
};

TEST_F(ResourceBookings, AFullAccessRequestIsBookedAtTheOwnersUpdateWithItsNotice) {
    Deliver(*ann_, ResourceRequest("Ann", "Projector", 7, kTen, kAccessFull));
    EXPECT_EQ(SiteDay("Projector"), std::vector<std::string>{"40/4/1/#7"}) << "requested until Bob's update";
    BobsUpdate([](SHORT flagged, RecordingPanes& panes) {
        EXPECT_EQ(flagged, 1);
        EXPECT_EQ(teamcal::ModuleRequestQueues().Notices(),
                  std::vector<std::string>{"The resource 'Projector' was scheduled by 'Ann' on 3/14/2025 at 10:00am\n"});
        EXPECT_TRUE(panes.inbox.empty());
        const std::vector<WGRESOURCEAPPT> bookings = Bookings();
        ASSERT_EQ(bookings.size(), 1u);
        EXPECT_EQ(bookings[0].ResourceName(), "Projector");
        EXPECT_EQ(+bookings[0].appointment.startSlot, kTen);
        EXPECT_NE(+bookings[0].appointment.hostId, 0);
        EXPECT_EQ(HasPendingResourceRequests(), 0) << "the flag was cleared";
    });
    const WGREQUEST booked = SiteRequest(Site(), "Projector", 7);
    EXPECT_EQ(+booked.status, kStatusConfirmed);
    EXPECT_NE(+booked.appointment.hostId, 0) << "the booking's serial number";
    EXPECT_EQ(SiteDay("Projector"), std::vector<std::string>{"40/4/0/#7"}) << "booked, for every user to see";
}

// Inside a booking, overlapping its start, overlapping its end: each refused as taken, listed in
// the inbox with the conflict dialog; next to it, one is booked.
TEST_F(ResourceBookings, ARequestOverlappingABookingIsRefusedNeverDoubleBooked) {
    Deliver(*ann_, ResourceRequest("Ann", "Projector", 7, kTen, kAccessFull));
    BobsUpdate([](SHORT, RecordingPanes&) {});
    struct Case {
        LONG number;
        SHORT slot;
        SHORT length;
        bool booked;
    };
    const Case cases[] = {{8, 41, 2, false}, {9, 38, 3, false}, {10, 43, 4, false}, {11, 44, 2, true}, {12, 36, 4, true}};
    for (const Case& c : cases) Deliver(*ann_, ResourceRequest("Ann", "Projector", c.number, c.slot, kAccessFull, c.length));
    BobsUpdate([&](SHORT, RecordingPanes& panes) {
        std::vector<LONG> waiting;
        for (const Case& c : cases)
            if (!c.booked) waiting.push_back(c.number);
        std::vector<LONG> listed = panes.InboxNumbers();
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, waiting);
        EXPECT_EQ(QueuedTemplates(), (std::vector<SHORT>(waiting.size(), IDD_REQUEST_CONFLICT)));
        EXPECT_EQ(Bookings().size(), 3u);
    });
    for (const Case& c : cases) {
        const WGREQUEST stored = SiteRequest(Site(), "Projector", c.number);
        EXPECT_EQ(+stored.status, c.booked ? kStatusConfirmed : kStatusSeen) << c.number;
        EXPECT_EQ(+stored.accessLevel, c.booked ? kAccessFull : kAccessReadOnly) << c.number;
    }
}

TEST_F(ResourceBookings, TheOwnersOwnReadOnlyRequestIsBookedAndAnUnprovenOneWaits) {
    Deliver(*bob_, ResourceRequest("Bob", "Projector", 7, kTen, kAccessReadOnly));
    Deliver(*carol_, ResourceRequest("Carol", "Projector2", 8, kTen, kAccessReadOnly));
    // Carol claims full access that no key of hers proves: claimed as read-only.
    Deliver(*carol_, ResourceRequest("Carol", "Projector2", 9, kElevenAm, kAccessFull));
    BobsUpdate([](SHORT, RecordingPanes& panes) {
        EXPECT_EQ(teamcal::ModuleRequestQueues().Notices(),
                  std::vector<std::string>{"The resource 'Projector' was scheduled by 'Bob' on 3/14/2025 at 10:00am\n"});
        EXPECT_EQ(panes.InboxNumbers(), (std::vector<LONG>{8, 9}));
        EXPECT_TRUE(QueuedTemplates().empty());
        ASSERT_EQ(Bookings().size(), 1u);
    });
    EXPECT_EQ(+SiteRequest(Site(), "Projector", 7).status, kStatusConfirmed);
    for (LONG number : {8, 9}) EXPECT_EQ(+SiteRequest(Site(), "Projector2", number).status, kStatusNew) << number;
}

// Carol's request waits; Bob confirms it from his inbox: booked, its serial the request's host id.
TEST_F(ResourceBookings, TheOwnerConfirmsAWaitingRequestIntoABooking) {
    Deliver(*carol_, ResourceRequest("Carol", "Projector", 8, kTen, kAccessReadOnly));
    BobsUpdate([](SHORT, RecordingPanes& panes) {
        ASSERT_EQ(panes.inbox.size(), 1u);
        WGINBOXITEM item = panes.inbox[0];
        EXPECT_EQ(AcceptRequest(item.workgroupIndex, &item.request, item.recordNumber, nullptr), 1);
        const std::vector<WGRESOURCEAPPT> bookings = Bookings();
        ASSERT_EQ(bookings.size(), 1u);
        EXPECT_EQ(+bookings[0].appointment.hostId, +item.request.appointment.hostId);
    });
    const WGREQUEST confirmed = SiteRequest(Site(), "Projector", 8);
    EXPECT_EQ(+confirmed.status, kStatusConfirmed);
    EXPECT_NE(+confirmed.appointment.hostId, 0);
    EXPECT_EQ(SiteDay("Projector"), std::vector<std::string>{"40/4/0/#8"});
}

// A forged record that claims full access for Ann without her key's tag waits too.
TEST_F(ResourceBookings, AFullAccessClaimWithoutAValidTagWaitsInTheInbox) {
    Deliver(*ann_, ResourceRequest("Ann", "Projector", 7, kTen, kAccessFull));
    RewriteSiteRequest(Site(), "Projector", 7, [](WGREQUEST& request) { request.appointment.length = 8; });
    BobsUpdate([](SHORT, RecordingPanes& panes) {
        EXPECT_EQ(panes.InboxNumbers(), std::vector<LONG>{7});
        EXPECT_TRUE(Bookings().empty());
    });
    EXPECT_EQ(+SiteRequest(Site(), "Projector", 7).status, kStatusNew);
}

// Ann withdraws her booked request with notice while Carol's request waits in the same slot: the
// booking and its site entry go, Carol's requested entry stays.
TEST_F(ResourceBookings, AWithdrawalCancelsTheBookingAndLeavesAnotherRequestsEntryInTheSlot) {
    const WGREQUEST sent = Deliver(*ann_, ResourceRequest("Ann", "Projector", 7, kTen, kAccessFull));
    AddToOutbox(*ann_, sent);
    BobsUpdate([](SHORT, RecordingPanes&) {});
    Deliver(*carol_, ResourceRequest("Carol", "Projector", 8, kTen, kAccessReadOnly));
    ann_->Activate();
    EXPECT_EQ(WithdrawRequest(&sent, TRUE), 1);
    BobsUpdate([](SHORT, RecordingPanes& panes) {
        EXPECT_EQ(teamcal::ModuleRequestQueues().Notices(),
                  std::vector<std::string>{
                      "The appointment for resource 'Projector' scheduled on 3/14/2025 at 10:00am was deleted by 'Ann'\n"});
        EXPECT_TRUE(Bookings().empty());
        EXPECT_EQ(panes.InboxNumbers(), std::vector<LONG>{8});
    });
    EXPECT_EQ(SiteDay("Projector"), std::vector<std::string>{"40/4/1/#8"});
    EXPECT_EQ(SiteRequestsFor(Site(), "Projector").size(), 1u) << "the withdrawn record is gone";
}

// With NOTIFYOFREQUEST off the owner is told of neither the booking nor the cancellation.
TEST_F(ResourceBookings, WithoutNotifyOfRequestBookingsAndCancellationsAreSilent) {
    const WGREQUEST sent = Deliver(*ann_, ResourceRequest("Ann", "Projector", 7, kTen, kAccessFull));
    AddToOutbox(*ann_, sent);
    BobsUpdate(
        [](SHORT, RecordingPanes&) {
            EXPECT_TRUE(teamcal::ModuleRequestQueues().Notices().empty());
            EXPECT_EQ(Bookings().size(), 1u);
        },
        false);
    ann_->Activate();
    EXPECT_EQ(WithdrawRequest(&sent, TRUE), 1);
    BobsUpdate(
        [](SHORT, RecordingPanes&) {
            EXPECT_TRUE(teamcal::ModuleRequestQueues().Notices().empty());
            EXPECT_TRUE(Bookings().empty());
        },
        false);
    EXPECT_TRUE(SiteDay("Projector").empty());
}

// A change of a booked request moves its booking, keeping the serial number, without a notice.
TEST_F(ResourceBookings, AChangeMovesTheBookingWithItsSerialNumber) {
    Deliver(*ann_, ResourceRequest("Ann", "Projector", 7, kTen, kAccessFull));
    BobsUpdate([](SHORT, RecordingPanes&) {});
    const WGREQUEST booked = SiteRequest(Site(), "Projector", 7);
    const LONG serial = booked.appointment.hostId;
    DeliverChange(*ann_, booked, kElevenAm);
    BobsUpdate([serial](SHORT, RecordingPanes& panes) {
        EXPECT_TRUE(teamcal::ModuleRequestQueues().Notices().empty());
        EXPECT_TRUE(panes.inbox.empty());
        const std::vector<WGRESOURCEAPPT> bookings = Bookings();
        ASSERT_EQ(bookings.size(), 1u);
        EXPECT_EQ(+bookings[0].appointment.startSlot, kElevenAm);
        EXPECT_EQ(+bookings[0].appointment.hostId, serial);
    });
    EXPECT_EQ(SiteDay("Projector"), std::vector<std::string>{"44/4/0/#7"});
    EXPECT_EQ(+SiteRequest(Site(), "Projector", 7).status, kStatusConfirmed);
}

// Resources whose names share a beginning each keep their own requests and bookings.
TEST_F(ResourceBookings, ResourcesWhoseNamesShareAPrefixKeepTheirOwnRecords) {
    Deliver(*ann_, ResourceRequest("Ann", "Projector", 7, kTen, kAccessFull));
    Deliver(*ann_, ResourceRequest("Ann", "Projector2", 8, kTen, kAccessFull));
    BobsUpdate([](SHORT, RecordingPanes& panes) {
        EXPECT_TRUE(panes.inbox.empty()) << "neither takes the other's time";
        const std::vector<WGRESOURCEAPPT> bookings = Bookings();
        ASSERT_EQ(bookings.size(), 2u);
        EXPECT_EQ(bookings[0].ResourceName(), "Projector") << "right-aligned names sort the shorter first";
        EXPECT_EQ(+bookings[0].appointment.requestNumber, 7);
        EXPECT_EQ(bookings[1].ResourceName(), "Projector2");
        EXPECT_EQ(+bookings[1].appointment.requestNumber, 8);
    });
    EXPECT_EQ(SiteDay("Projector"), std::vector<std::string>{"40/4/0/#7"});
    EXPECT_EQ(SiteDay("Projector2"), std::vector<std::string>{"40/4/0/#8"});
}

TEST_F(ResourceBookings, WithoutResourcesNothingIsPendingOrProcessed) {
    Deliver(*ann_, ResourceRequest("Ann", "Projector", 7, kTen, kAccessFull));
    carol_->Activate();
    EXPECT_EQ(HasPendingResourceRequests(), 0);
    EXPECT_EQ(ProcessResourceRequests(), 0);
    EXPECT_EQ(+SiteRequest(Site(), "Projector", 7).status, kStatusNew);
    bob_->Activate();
    EXPECT_EQ(HasPendingResourceRequests(), 1) << "the owner sees the raised flag";
}

// The overlap rule: a booking of slots [s, s + l) takes the resource for [start, start + length)
// when they share a slot; requested entries do not count, nor the booking's own entry.
TEST_F(ResourceBookings, ABookingTakesTheResourceForEverySlotItShares) {
    bob_->Activate();
    ASSERT_TRUE(PublishSiteAppointment("Projector", "Booked", kDay, kTen, 4, kGroupAppointmentKind, 55, 3));
    WGAPPOINTMENT requested;
    SetField(requested.member, "Projector");
    requested.date = kDay;
    requested.startSlot = 50;
    requested.length = 4;
    requested.requested = 1;
    ASSERT_TRUE(SaveWorkgroupAppointment(0, &requested));
    struct Case {
        SHORT start;
        SHORT length;
        LONG hostId;
        SHORT taken;
    };
    const Case cases[] = {{40, 4, 0, 1}, {41, 1, 0, 1}, {38, 10, 0, 1}, {36, 5, 0, 1}, {43, 3, 0, 1},
                          {36, 4, 0, 0}, {44, 4, 0, 0}, {50, 4, 0, 0}, {42, 0, 0, 1}, {40, 4, 55, 0}};
    for (const Case& c : cases) {
        WGAPPOINTMENT asked;
        SetField(asked.member, "Projector");
        asked.date = kDay;
        asked.startSlot = c.start;
        asked.length = c.length;
        asked.hostId = c.hostId;
        EXPECT_EQ(IsResourceBooked(&asked), c.taken) << c.start << "+" << c.length << " #" << c.hostId;
    }
}

}  // namespace
