#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "admin_site.h"
#include "host/access.h"

namespace {

using testsupport::AdminSite;
using testsupport::Names;
using testsupport::Resource;
using testsupport::User;

class MemberNames : public AdminSite {};

const std::string kLongest(31, 'm');

TEST_F(MemberNames, AddUserAndAddResourceGiveTheirCodes) {
    AddUsers({"Alice"});
    WGMEMBER longest = User(kLongest.c_str());
    WGMEMBER tooLong = User("");
    std::memset(tooLong.userName, 'm', sizeof tooLong.userName);  // 32 characters, no end
    const struct {
        const char* what;
        WGMEMBER record;
        int userResult;
    } cases[] = {
        {"the same name", User("Alice"), kNameInUse},
        {"other letter case", User("ALICE"), kNameDone},
        {"empty", User(""), kNameBlank},
        {"spaces", User("   "), kNameBlank},
        {"a tab", User("\t"), kNameRefused},
        {"a trailing space", User("Bob "), kNameRefused},
        {"31 characters", longest, kNameDone},
        {"32 characters", tooLong, kNameRefused},
        {"a resource record", Resource("Projector", "Alice"), kNameRefused},
    };
    for (const auto& c : cases) EXPECT_EQ(doc_.AddUser(&c.record), c.userResult) << c.what;
    EXPECT_EQ(doc_.AddUser(nullptr), kNameRefused);

    const struct {
        const char* what;
        WGMEMBER record;
        int result;
    } resourceCases[] = {
        {"a user's name", Resource("Alice", "Alice"), kNameInUse},
        {"a new resource", Resource("Projector", "Alice"), kNameDone},
        {"blank", Resource("  ", "Alice"), kNameBlank},
        {"an owner who is no user", Resource("Van", "Zed"), kNameRefused},
        {"an owner in other letter case", Resource("Van", "alice"), kNameRefused},
        {"a resource as owner", Resource("Van", "Projector"), kNameRefused},
        {"a user record", User("Van"), kNameRefused},
    };
    for (const auto& c : resourceCases) EXPECT_EQ(doc_.AddResource(&c.record), c.result) << c.what;
    EXPECT_EQ(Unassigned("", 1), (Names{"ALICE/0", "Alice/0", "Projector/1", kLongest + "/0"}));
}

TEST_F(MemberNames, ThirtyMembersFillTheTableWhateverTheirKind) {
    AddUsers({"Owner"});
    for (int i = 1; i < kMaxMembers; ++i) {
        EXPECT_FALSE(doc_.IsMemberTableFull()) << i;
        WGMEMBER resource = Resource(("Room " + std::to_string(i)).c_str(), "Owner");
        ASSERT_EQ(doc_.AddResource(&resource), kNameDone) << i;
    }
    EXPECT_TRUE(doc_.IsMemberTableFull());
    EXPECT_EQ(doc_.CountUsers(), 1);
    std::string members = site_.Bytes("wgmember.fil");
    WGMEMBER user = User("Bob");
    WGMEMBER resource = Resource("Van", "Owner");
    WGMEMBER blank = User(" ");
    EXPECT_EQ(doc_.AddUser(&user), kTableFull);
    EXPECT_EQ(doc_.AddResource(&resource), kTableFull);
    EXPECT_EQ(doc_.AddUser(&blank), kTableFull);
    EXPECT_EQ(site_.Bytes("wgmember.fil"), members);
    // A change of name keeps the count.
    WGMEMBER renamed = User("Boss");
    EXPECT_EQ(doc_.UpdateMember("Owner", &renamed), kNameDone);
}

TEST_F(MemberNames, UpdateGivesItsCode) {
    AddUsers({"Alice", "Bob"});
    WGMEMBER projector = Resource("Projector", "Alice");
    ASSERT_EQ(doc_.AddResource(&projector), kNameDone);
    const struct {
        const char* what;
        const char* oldName;
        WGMEMBER record;
        int result;
    } cases[] = {
        {"null old name", nullptr, User("Alice"), kNameRefused},
        {"blank new name", "Alice", User("  "), kNameBlank},
        {"onto another member", "Alice", User("Bob"), kNameInUse},
        {"onto a resource's name", "Alice", User("Projector"), kNameInUse},
        {"an unknown member", "Zed", User("Zed"), kNameRefused},
        {"a user made a resource", "Bob", Resource("Bob", "Alice"), kNameRefused},
        {"a resource given an owner who is no user", "Projector", Resource("Projector", "Zed"), kNameRefused},
        {"a resource given another owner", "Projector", Resource("Projector", "Bob"), kNameDone},
        {"to its own name", "Alice", User("Alice", "alice@site"), kNameDone},
        {"to another letter case", "Bob", User("BOB"), kNameDone},
    };
    for (const auto& c : cases) EXPECT_EQ(doc_.UpdateMember(c.oldName, &c.record), c.result) << c.what;
    EXPECT_EQ(doc_.UpdateMember("Alice", nullptr), kNameRefused);
    WGMEMBER alice;
    ASSERT_TRUE(doc_.GetMember("Alice", &alice));
    EXPECT_STREQ(alice.address, "alice@site");
    EXPECT_EQ(Unassigned("", 1), (Names{"Alice/0", "BOB/0", "Projector/1"}));
}

TEST_F(MemberNames, AChangeOfNameMovesEveryAssignmentAndKeepsTheRecord) {
    AddUsers({"Alice", "Bob"});
    AddWorkgroups({"Sales", "Support", "Research"});
    Assign("Alice", {"Sales", "Support", "Research"});
    Assign("Bob", {"Sales"});
    std::size_t fileSize = site_.Bytes("wgmember.fil").size();
    WGMEMBER renamed = User("Alicia", "alicia@site");
    ASSERT_EQ(doc_.UpdateMember("Alice", &renamed), kNameDone);
    EXPECT_EQ(WorkgroupsOf("Alice"), Names{});
    EXPECT_EQ(WorkgroupsOf("Alicia"), (Names{"Research", "Sales", "Support"}));
    EXPECT_EQ(Assigned("Sales"), (Names{"Alicia/0", "Bob/0"}));
    EXPECT_FALSE(doc_.GetMember("Alice", &renamed));
    EXPECT_EQ(site_.Bytes("wgmember.fil").size(), fileSize);  // rewritten in place
}

TEST_F(MemberNames, AnUpdateKeepsTheNewRequestFlagThatAModuleRaised) {
    AddUsers({"Alice"});
    WGMEMBER edited;
    ASSERT_TRUE(doc_.GetMember("Alice", &edited));
    WGMEMBER flagged(&edited);
    flagged.newRequests = 1;
    ASSERT_TRUE(SAVEWORKGROUPMEMBER(Site(), &flagged, nullptr, FALSE));  // the module, meanwhile
    std::strcpy(edited.user.phone, "555-0100");
    ASSERT_EQ(doc_.UpdateMember("Alice", &edited), kNameDone);
    WGMEMBER stored;
    ASSERT_TRUE(doc_.GetMember("Alice", &stored));
    EXPECT_EQ(+stored.newRequests, 1);
    EXPECT_STREQ(stored.user.phone, "555-0100");
}

TEST_F(MemberNames, DeletingAMemberOfThreeWorkgroupsLeavesNoAssignment) {
    AddUsers({"Alice", "Bob"});
    AddWorkgroups({"Sales", "Support", "Research"});
    Assign("Alice", {"Sales", "Support", "Research"});
    Assign("Bob", {"Support"});
    EXPECT_FALSE(doc_.DeleteMember(nullptr));
    EXPECT_FALSE(doc_.DeleteMember("Zed"));
    ASSERT_TRUE(doc_.DeleteMember("Alice"));
    EXPECT_EQ(WorkgroupsOf("Alice"), Names{});
    EXPECT_FALSE(doc_.GetMember("Alice", nullptr));
    WGMEMBER gone;
    EXPECT_FALSE(doc_.GetMember("Alice", &gone));
    EXPECT_EQ(Assigned("Support"), Names{"Bob/0"});
    // A new member under the same name starts unassigned.
    AddUsers({"Alice"});
    EXPECT_EQ(WorkgroupsOf("Alice"), Names{});
    EXPECT_EQ(Assigned("Sales"), Names{});
    EXPECT_EQ(Assigned("Support"), Names{"Bob/0"});
    EXPECT_EQ(Unassigned("Research"), (Names{"Alice/0", "Bob/0"}));
}

TEST_F(MemberNames, AnUnassignmentThatFailsStopsTheDeleteAndGivesBackWhatWasTaken) {
    AddUsers({"Alice"});
    AddWorkgroups({"Research", "Sales", "Support"});
    Assign("Alice", {"Research", "Sales", "Support"});
    // A damaged index: the entry of (Sales, Alice) by workgroup is gone, the one by member stays.
    WORD byWorkgroup = access_open_key_file(0, site_.SiteFile("WGMEMLST.K1").c_str(), 64, 0);
    ASSERT_NE(byWorkgroup, 0);
    std::string key = PairKey("Sales", "Alice");
    LONG recordNumber = 0;
    ASSERT_EQ(access_find_key(byWorkgroup, &recordNumber, key.c_str()), ACCESS_OK);
    ASSERT_EQ(access_delete_key(byWorkgroup, &recordNumber, key.c_str()), ACCESS_OK);
    access_close_key_file(byWorkgroup);

    EXPECT_FALSE(doc_.DeleteMember("Alice"));
    EXPECT_TRUE(GETWORKGROUPMEMBER(Site(), "Alice", nullptr));
    EXPECT_EQ(WorkgroupsOf("Alice"), (Names{"Research", "Sales", "Support"}));
    EXPECT_EQ(Assigned("Research"), Names{"Alice/0"});
}

TEST_F(MemberNames, AUserWhoOwnsResourcesIsNotDeleted) {
    AddUsers({"Alice"});
    AddWorkgroups({"Sales"});
    Assign("Alice", {"Sales"});
    WGMEMBER projector = Resource("Projector", "Alice");
    ASSERT_EQ(doc_.AddResource(&projector), kNameDone);
    Assign("Projector", {"Sales"});
    EXPECT_FALSE(doc_.DeleteMember("Alice"));
    EXPECT_EQ(Assigned("Sales"), (Names{"Alice/0", "Projector/1"}));
    ASSERT_TRUE(doc_.DeleteMember("Projector"));
    EXPECT_TRUE(doc_.DeleteMember("Alice"));
    EXPECT_EQ(Unassigned("", 1), Names{});
}

}  // namespace
