#include <gtest/gtest.h>

#include <string>

#include "admin_site.h"

namespace {

using testsupport::AdminSite;
using testsupport::Names;
using testsupport::Resource;
using testsupport::TakeMemberItems;
using testsupport::User;

class MemberLists : public AdminSite {
protected:
    void SetUp() override {
        AdminSite::SetUp();
        AddUsers({"Carol", "alice", "Bob"});
        for (WGMEMBER resource :
             {Resource("Projector", "Bob"), Resource("Van", "Carol"), Resource("Boardroom", "Bob")}) {
            ASSERT_EQ(doc_.AddResource(&resource), kNameDone);
        }
        // An older site's resource whose owner name is no user's (the document adds none such).
        testsupport::SaveMember(Site(), Resource("Shed", "bob"));
        ASSERT_TRUE(GETWORKGROUPMEMBER(Site(), "Shed", nullptr));
        AddWorkgroups({"Sales", "Support"});
        Assign("Bob", {"Sales", "Support"});
        Assign("Projector", {"Sales"});
        Assign("alice", {"Support"});
    }
    Names Owned(const WGMEMBER* user) {
        CPtrArray items;
        EXPECT_EQ(doc_.GetOwnedResources(user, &items), user && !user->IsResource());
        return TakeMemberItems(items);
    }
};

TEST_F(MemberLists, TheTwoListsShowEveryMemberOnceInIndexOrder) {
    EXPECT_EQ(Assigned("Sales"), (Names{"Bob/0", "Projector/1"}));
    EXPECT_EQ(Unassigned("Sales"), (Names{"Boardroom/1", "Carol/0", "Shed/1", "Van/1", "alice/0"}));
    EXPECT_EQ(Assigned("Support"), (Names{"Bob/0", "alice/0"}));
    const Names every{"Boardroom/1", "Bob/0", "Carol/0", "Projector/1", "Shed/1", "Van/1", "alice/0"};
    EXPECT_EQ(Unassigned("", 1), every);
    EXPECT_EQ(Unassigned("Sales", 1), every);
    // A workgroup that does not exist has nobody.
    EXPECT_EQ(Assigned("Research"), Names{});
    EXPECT_EQ(Unassigned("Research"), every);
}

TEST_F(MemberLists, MissingArgumentsAddNothing) {
    CPtrArray items;
    doc_.GetAssignedMembers(&items, nullptr);
    doc_.GetUnassignedMembers(&items, nullptr, 1);
    doc_.GetAssignedMembers(nullptr, "Sales");
    doc_.GetUnassignedMembers(nullptr, "Sales", 0);
    doc_.GetUsers(nullptr);
    doc_.GetWorkgroupNames(nullptr);
    EXPECT_EQ(items.GetSize(), 0);
    EXPECT_FALSE(doc_.GetOwnedResources(nullptr, &items));
    WGMEMBER bob = User("Bob");
    EXPECT_FALSE(doc_.GetOwnedResources(&bob, nullptr));
    EXPECT_EQ(items.GetSize(), 0);
}

TEST_F(MemberLists, UsersAndTheResourcesTheyOwn) {
    CPtrArray items;
    doc_.GetUsers(&items);
    EXPECT_EQ(TakeMemberItems(items), (Names{"Bob/0", "Carol/0", "alice/0"}));
    EXPECT_EQ(doc_.CountUsers(), 3);
    WGMEMBER bob = User("Bob");
    WGMEMBER carol = User("Carol");
    WGMEMBER alice = User("alice");
    WGMEMBER projector = Resource("Projector", "Bob");
    // "Shed" names "bob": another letter case is another owner.
    EXPECT_EQ(Owned(&bob), (Names{"Boardroom/1", "Projector/1"}));
    EXPECT_EQ(Owned(&carol), Names{"Van/1"});
    EXPECT_EQ(Owned(&alice), Names{});
    EXPECT_EQ(Owned(&projector), Names{});
    EXPECT_EQ(Owned(nullptr), Names{});
    EXPECT_TRUE(CWorkgroupDoc::IsUser(&bob));
    EXPECT_FALSE(CWorkgroupDoc::IsUser(&projector));
    EXPECT_FALSE(CWorkgroupDoc::IsUser(nullptr));
}

TEST_F(MemberLists, NameQueriesCompareTheExactText) {
    const struct {
        const char* name;
        BOOL memberFree;
        BOOL workgroupFree;
    } cases[] = {
        {"Bob", FALSE, TRUE},   {"bob", TRUE, TRUE},   {"Projector", FALSE, TRUE},
        {"Sales", TRUE, FALSE}, {"sales", TRUE, TRUE}, {"Zed", TRUE, TRUE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(doc_.IsMemberNameFree(c.name), c.memberFree) << c.name;
        EXPECT_EQ(doc_.IsWorkgroupNameFree(c.name), c.workgroupFree) << c.name;
    }
    EXPECT_FALSE(doc_.IsMemberNameFree(nullptr));
    EXPECT_FALSE(doc_.IsWorkgroupNameFree(nullptr));
}

TEST_F(MemberLists, AClosedDocumentAnswersNothingAndWritesNothing) {
    doc_.CloseWorkgroup();
    EXPECT_FALSE(doc_.IsOpen());
    EXPECT_STREQ(doc_.GetSiteDirectory(), "");
    EXPECT_EQ(Workgroups(), Names{});
    EXPECT_EQ(Unassigned("", 1), Names{});
    EXPECT_EQ(doc_.CountUsers(), 0);
    WGMEMBER zed = User("Zed");
    EXPECT_EQ(doc_.AddUser(&zed), kNameRefused);
    EXPECT_EQ(doc_.AddWorkgroup("Research"), kNameRefused);
    EXPECT_FALSE(doc_.AssignMember("Carol", "Sales"));
    EXPECT_FALSE(doc_.DeleteMember("Carol"));
    EXPECT_FALSE(doc_.SetAdminPassword("", "secret"));
    ASSERT_EQ(doc_.OpenWorkgroup(Site(), 0), kOpened);
    EXPECT_EQ(Assigned("Sales"), (Names{"Bob/0", "Projector/1"}));
    EXPECT_FALSE(doc_.GetMember("Zed", &zed));
    EXPECT_FALSE(doc_.HasAdminPassword());
}

}  // namespace
