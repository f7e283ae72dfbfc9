#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "byte_holder.h"
#include "groupsched/data/workgroup.h"
#include "groupsched/data/workgroups/workgroup_name_walk.h"
#include "key_listing.h"
#include "site_directory.h"

namespace {

using testsupport::AllKeys;
using testsupport::ByteHolder;
using testsupport::SiteDirectory;

class MemberList : public testing::Test {
protected:
    void SetUp() override { site_.MakeSite(); }

    std::vector<std::string> Members(CWGMEMBERLIST& list, const char* workgroup) {
        std::vector<std::string> names;
        char name[32];
        for (BOOL found = list.GETFIRSTWORKGROUPMEMBERNAME(workgroup, name); found;
             found = list.GETNEXTWORKGROUPMEMBERNAME(workgroup, name)) {
            names.emplace_back(name);
        }
        return names;
    }
    std::vector<std::string> KeysByWorkgroup() const { return AllKeys(site_.SiteFile("WGMEMLST.K1"), 64, 0); }
    std::vector<std::string> KeysByMember() const { return AllKeys(site_.SiteFile("WGMEMLST.K2"), 64, 0); }

    SiteDirectory site_;
};

using Names = std::vector<std::string>;

TEST_F(MemberList, NewSiteHasNoWorkgroupsAndAddingTwiceKeepsOne) {
    CWGMEMBERLIST list(site_.Site().c_str(), TRUE);
    ASSERT_TRUE(list.IsOk());
    char name[32];
    EXPECT_FALSE(list.GETFIRSTWORKGROUPNAME(name, nullptr));

    EXPECT_TRUE(list.ADDWORKGROUPNAME("Sales"));
    EXPECT_FALSE(list.ADDWORKGROUPNAME("Sales"));
    EXPECT_TRUE(list.DOESWORKGROUPEXIST("Sales"));
    EXPECT_FALSE(list.DOESWORKGROUPEXIST("Sale"));
    EXPECT_EQ(WorkgroupNames(list, nullptr), Names{"Sales"});
    EXPECT_EQ(KeysByWorkgroup(), Names{"Sales" + std::string(59, ' ')});
    EXPECT_EQ(KeysByMember(), Names{std::string(32, ' ') + "Sales" + std::string(27, ' ')});
}

TEST_F(MemberList, AssignsOnceAndOnlyToWorkgroupsThatExist) {
    CWGMEMBERLIST list(site_.Site().c_str(), TRUE);
    list.ADDWORKGROUPNAME("Sales");
    std::string before = site_.Bytes("WGMEMLST.FIL");
    EXPECT_FALSE(list.ASSIGNMEMBERTOWORKGROUP("Alice", "Nowhere"));
    EXPECT_EQ(site_.Bytes("WGMEMLST.FIL"), before);

    EXPECT_TRUE(list.ASSIGNMEMBERTOWORKGROUP("Alice", "Sales"));
    EXPECT_FALSE(list.ASSIGNMEMBERTOWORKGROUP("Alice", "Sales"));
    EXPECT_TRUE(list.ISMEMBERASSIGNED("Alice", "Sales"));
    EXPECT_FALSE(list.ISMEMBERASSIGNED("Bob", "Sales"));
    EXPECT_EQ(Members(list, "Sales"), Names{"Alice"});

    EXPECT_TRUE(list.UNASSIGNMEMBERFROMWORKGROUP("Alice", "Sales"));
    EXPECT_FALSE(list.UNASSIGNMEMBERFROMWORKGROUP("Alice", "Sales"));
    EXPECT_TRUE(Members(list, "Sales").empty());
    EXPECT_EQ(KeysByWorkgroup().size(), 1u);
    EXPECT_EQ(KeysByMember().size(), 1u);
}

TEST_F(MemberList, WalksKeepApartWorkgroupsWhoseNamesShareThirtyCharacters) {
    const std::string shared = "Engineering department, north1";  // 30 characters
    ASSERT_EQ(shared.size(), 30u);
    const std::string first = shared + "A", second = shared + "B";
    CWGMEMBERLIST list(site_.Site().c_str(), TRUE);
    for (const std::string& workgroup : {second, shared, first}) ASSERT_TRUE(list.ADDWORKGROUPNAME(workgroup.c_str()));
    ASSERT_TRUE(list.ASSIGNMEMBERTOWORKGROUP("Carol", first.c_str()));
    ASSERT_TRUE(list.ASSIGNMEMBERTOWORKGROUP("Alice", first.c_str()));
    ASSERT_TRUE(list.ASSIGNMEMBERTOWORKGROUP("Bob", second.c_str()));
    ASSERT_TRUE(list.ASSIGNMEMBERTOWORKGROUP("Alice", second.c_str()));
    ASSERT_TRUE(list.ASSIGNMEMBERTOWORKGROUP("Dan", shared.c_str()));

    EXPECT_EQ(Members(list, first.c_str()), (Names{"Alice", "Carol"}));
    EXPECT_EQ(Members(list, second.c_str()), (Names{"Alice", "Bob"}));
    EXPECT_EQ(Members(list, shared.c_str()), Names{"Dan"});
    EXPECT_EQ(WorkgroupNames(list, "Alice"), (Names{first, second}));
    EXPECT_EQ(WorkgroupNames(list, "Bob"), Names{second});
    EXPECT_EQ(WorkgroupNames(list, "Al"), Names{});
    EXPECT_EQ(WorkgroupNames(list, nullptr), (Names{shared, first, second}));

    // A longer name is cut to the 31 characters a record holds, and so names the same workgroup.
    EXPECT_FALSE(list.ADDWORKGROUPNAME((first + "xyz").c_str()));
    EXPECT_TRUE(list.DOESWORKGROUPEXIST((first + "xyz").c_str()));
    EXPECT_EQ(WorkgroupNames(list, nullptr).size(), 3u);
}

TEST_F(MemberList, RenameRefusesItselfAndTakenNamesAndOtherwiseKeepsTheMembers) {
    CWGMEMBERLIST list(site_.Site().c_str(), TRUE);
    list.ADDWORKGROUPNAME("Sales");
    list.ADDWORKGROUPNAME("Support");
    list.ASSIGNMEMBERTOWORKGROUP("Alice", "Sales");
    list.ASSIGNMEMBERTOWORKGROUP("Bob", "Sales");
    list.ASSIGNMEMBERTOWORKGROUP("Carol", "Support");
    Names keysBefore = KeysByWorkgroup();

    EXPECT_FALSE(list.CHANGEWORKGROUPNAME("Sales", "Sales"));
    EXPECT_FALSE(list.CHANGEWORKGROUPNAME("Sales", "Support"));
    EXPECT_FALSE(list.CHANGEWORKGROUPNAME("Nowhere", "Marketing"));
    EXPECT_EQ(KeysByWorkgroup(), keysBefore);
    EXPECT_FALSE(list.DOESWORKGROUPEXIST("Marketing"));

    EXPECT_TRUE(list.CHANGEWORKGROUPNAME("Sales", "Marketing"));
    EXPECT_FALSE(list.DOESWORKGROUPEXIST("Sales"));
    EXPECT_EQ(Members(list, "Marketing"), (Names{"Alice", "Bob"}));
    EXPECT_EQ(Members(list, "Support"), Names{"Carol"});
    EXPECT_EQ(WorkgroupNames(list, "Alice"), Names{"Marketing"});
    EXPECT_EQ(KeysByWorkgroup().size(), keysBefore.size());
    EXPECT_EQ(KeysByMember().size(), keysBefore.size());
}

TEST_F(MemberList, DeleteRemovesTheWorkgroupAndEveryAssignment) {
    CWGMEMBERLIST list(site_.Site().c_str(), TRUE);
    list.ADDWORKGROUPNAME("Sales");
    list.ADDWORKGROUPNAME("Support");
    for (const char* member : {"Alice", "Bob", "Carol"}) list.ASSIGNMEMBERTOWORKGROUP(member, "Sales");
    list.ASSIGNMEMBERTOWORKGROUP("Alice", "Support");

    EXPECT_TRUE(list.DELETEWORKGROUPNAME("Sales"));
    EXPECT_FALSE(list.DELETEWORKGROUPNAME("Sales"));
    EXPECT_EQ(WorkgroupNames(list, nullptr), Names{"Support"});
    EXPECT_EQ(WorkgroupNames(list, "Alice"), Names{"Support"});
    EXPECT_EQ(WorkgroupNames(list, "Bob"), Names{});
    EXPECT_EQ(KeysByWorkgroup(), (Names{PairKey("Support", kWorkgroupOwnMember), PairKey("Support", "Alice")}));
    EXPECT_EQ(KeysByMember(), (Names{PairKey(kWorkgroupOwnMember, "Support"), PairKey("Alice", "Support")}));
}

TEST_F(MemberList, MemberRenameMovesEveryAssignment) {
    CWGMEMBERLIST list(site_.Site().c_str(), TRUE);
    for (const char* workgroup : {"Alpha", "Beta", "Gamma", "Delta"}) list.ADDWORKGROUPNAME(workgroup);
    for (const char* workgroup : {"Alpha", "Beta", "Gamma"}) list.ASSIGNMEMBERTOWORKGROUP("Alice", workgroup);
    list.ASSIGNMEMBERTOWORKGROUP("Bob", "Delta");

    EXPECT_TRUE(list.CHANGEMEMBERNAMEASSIGNMENTS("Alice", "Alicia"));
    EXPECT_EQ(WorkgroupNames(list, "Alicia"), (Names{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(WorkgroupNames(list, "Alice"), Names{});
    EXPECT_EQ(WorkgroupNames(list, "Bob"), Names{"Delta"});

    EXPECT_TRUE(list.CHANGEMEMBERNAMEASSIGNMENTS("Alicia", "Alicia"));
    EXPECT_EQ(WorkgroupNames(list, "Alicia"), (Names{"Alpha", "Beta", "Gamma"}));
    EXPECT_FALSE(list.CHANGEMEMBERNAMEASSIGNMENTS(nullptr, "Alicia"));
}

TEST_F(MemberList, LockHeldElsewhereMakesEveryMethodFail) {
    {
        CWGMEMBERLIST list(site_.Site().c_str(), TRUE);
        list.ADDWORKGROUPNAME("Sales");
    }
    ByteHolder holder(site_.Site(), kMembershipFilesLockByte);
    ASSERT_TRUE(holder.Held());
    CWGMEMBERLIST locked(site_.Site().c_str(), TRUE);
    EXPECT_FALSE(locked.IsOk());
    EXPECT_FALSE(locked.DOESWORKGROUPEXIST("Sales"));
    EXPECT_FALSE(locked.ADDWORKGROUPNAME("Support"));

    CWGMEMBERLIST reader(site_.Site().c_str(), FALSE);
    EXPECT_TRUE(reader.DOESWORKGROUPEXIST("Sales"));
}

}  // namespace
