// The organiser's withdrawal of a request sent to several invitees: every invitee's record goes,
// whatever the order the records were stored in and however their names sort around his own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "byte_holder.h"
#include "groupsched/data/filelayer/site_file_group.h"
#include "groupsched/requests/withdraw_request.h"
#include "process_request_fixture.h"
#include "script_checks.h"
#include "win/scripted_user.h"

namespace {

using namespace testsupport;

class WithdrawRequests : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Ann", "Bob", "Zoe"}) site_.AddUser(name);
        max_ = &site_.AddUser("Max");
    }

    SharedSite site_;
    SiteUser* max_ = nullptr;
};

TEST_F(WithdrawRequests, WithoutNoticeEveryInviteesRecordGoesWithItsMemosAndKeys) {
    // Max invites Ann and Bob (sorting before him), Zoe (after him) and himself.
    const std::vector<std::vector<std::string>> orders = {
        {"Ann", "Bob", "Zoe", "Max"},
        {"Max", "Zoe", "Bob", "Ann"},
        {"Zoe", "Ann", "Max", "Bob"},
        {"Bob", "Max", "Ann", "Zoe"},
    };
    LONG number = 400;
    for (const std::vector<std::string>& order : orders) {
        ++number;
        SCOPED_TRACE(order.front() + " stored first, " + order.back() + " last");
        // Another request of Max at the same day and slot, to Ann, is passed over.
        const WGREQUEST other = Deliver(*max_, RequestFor("Max", "Ann", number + 100), "Other", "Ann");
        std::vector<WGREQUEST> stored;
        for (const std::string& invitee : order) {
            stored.push_back(Deliver(*max_, RequestFor("Max", invitee, number), "Agenda", "Ann, Bob, Max, Zoe"));
        }
        AddToOutbox(*max_, stored.front());
        ASSERT_EQ(SiteRequests(site_.Site()).size(), 5u);

        EXPECT_EQ(WithdrawRequest(&stored.front(), 0), 1);

        std::vector<SiteRequestRecord> left = SiteRequests(site_.Site());
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(+left[0].request.appointment.requestNumber, number + 100);
        EXPECT_EQ(InviteeKeys(site_.Site()).size(), 1u);
        EXPECT_EQ(MakerKeys(site_.Site()).size(), 1u);
        for (const WGREQUEST& request : stored) {
            SCOPED_TRACE(request.appointment.Member());
            EXPECT_EQ(SiteMemoLength(site_.Site(), request.appointment.noteId), 0);
            EXPECT_EQ(SiteMemoLength(site_.Site(), request.inviteeListId), 0);
        }
        EXPECT_GT(SiteMemoLength(site_.Site(), other.appointment.noteId), 0);
        EXPECT_GT(SiteMemoLength(site_.Site(), other.inviteeListId), 0);
        EXPECT_TRUE(OutboxNumbers().empty());

        // The other request goes too, so that the next order starts from an empty site.
        AddToOutbox(*max_, other);
        EXPECT_EQ(WithdrawRequest(&other, 0), 1);
        EXPECT_TRUE(SiteRequests(site_.Site()).empty());
        EXPECT_TRUE(InviteeKeys(site_.Site()).empty());
        EXPECT_TRUE(MakerKeys(site_.Site()).empty());
    }
}

// Another process holds the request files' lock: with or without notice the withdrawal says the
// files are busy, changes no record and keeps the outbox entry for another try.
TEST_F(WithdrawRequests, BusyRequestFilesKeepTheRecordsAndTheOutboxEntry) {
    MakeModuleWindow();
    const WGREQUEST sent = Deliver(*max_, RequestFor("Max", "Ann", 501));
    AddToOutbox(*max_, sent);
    const std::string before = RequestFileBytes(site_.Site());
    ByteHolder holder(site_.Site(), kRequestFiles.lockByte);
    ASSERT_TRUE(holder.Held());
    max_->Activate();
    for (SHORT notify : {1, 0}) {
        layer::script::ExpectBox("Workgroup Busy, request file locked").Then(layer::script::Answer(IDOK));
        EXPECT_EQ(WithdrawRequest(&sent, notify), 0) << notify;
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(RequestFileBytes(site_.Site()), before) << notify;
        EXPECT_EQ(OutboxNumbers(), std::vector<LONG>{501}) << notify;
    }
    teamcal::SetModuleWindow(HWND());
}

}  // namespace
