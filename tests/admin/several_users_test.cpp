#include <gtest/gtest.h>

#include <string>

#include "admin_site.h"
#include "byte_holder.h"
#include "win/layer.h"

namespace {

using testsupport::AdminSite;
using testsupport::ByteHolder;
using testsupport::Names;
using testsupport::RunChild;
using testsupport::User;
using testsupport::WaitForChild;

// The administrator holds the site lock (File Open) while group-scheduling users work on the
// same site from processes of their own.
class SeveralUsers : public AdminSite {
protected:
    void SetUp() override {
        site_.MakeSite();
        ASSERT_EQ(doc_.OpenWorkgroup(Site(), 1), kOpened);
    }
};

TEST_F(SeveralUsers, EachSideSeesTheOthersChangesAtOnce) {
    AddUsers({"Alice"});
    AddWorkgroups({"Sales"});
    // A user's module saves a member record of its own.
    std::string site = site_.Site();
    ASSERT_EQ(WaitForChild(RunChild([&] {
                  WGMEMBER dave = User("Dave", "dave@site");
                  SAVEWORKGROUPMEMBER(site.c_str(), &dave, nullptr, FALSE);
                  return GETWORKGROUPMEMBER(site.c_str(), "Alice", nullptr) ? 0 : 1;
              })),
              0);
    EXPECT_EQ(Unassigned("Sales"), (Names{"Alice/0", "Dave/0"}));
    ASSERT_TRUE(doc_.AssignMember("Dave", "Sales"));
    EXPECT_EQ(WaitForChild(RunChild([&] {
                  CWGMEMBERLIST list(site.c_str(), TRUE);
                  return list.ISMEMBERASSIGNED("Dave", "Sales") && !list.ISMEMBERASSIGNED("Alice", "Sales") ? 0 : 1;
              })),
              0);
}

TEST_F(SeveralUsers, AUserHoldingTheMembershipFileLeavesEveryChangeUndone) {
    AddUsers({"Alice"});
    AddWorkgroups({"Sales"});
    std::string before = site_.Bytes("WGMEMLST.FIL");
    {
        ByteHolder user(site_.Site(), kMembershipFilesLockByte);
        ASSERT_TRUE(user.Held());
        WGMEMBER alicia = User("Alicia");
        EXPECT_EQ(doc_.AddWorkgroup("Support"), kSiteFilesFailed);
        EXPECT_EQ(doc_.RenameWorkgroup("Sales", "Field Sales"), kSiteFilesFailed);
        EXPECT_FALSE(doc_.AssignMember("Alice", "Sales"));
        EXPECT_FALSE(doc_.DeleteMember("Alice"));
        EXPECT_EQ(doc_.UpdateMember("Alice", &alicia), kSiteFilesFailed);
        EXPECT_TRUE(doc_.GetMember("Alice", &alicia));
        EXPECT_EQ(site_.Bytes("WGMEMLST.FIL"), before);
    }
    EXPECT_TRUE(doc_.AssignMember("Alice", "Sales"));
    EXPECT_EQ(Assigned("Sales"), Names{"Alice/0"});
}

TEST_F(SeveralUsers, AUserHoldingTheMemberFilesLeavesEveryChangeUndone) {
    AddUsers({"Alice"});
    AddWorkgroups({"Sales"});
    Assign("Alice", {"Sales"});
    std::string before = site_.Bytes("wgmember.fil");
    {
        ByteHolder user(site_.Site(), kMemberFilesLockByte);
        ASSERT_TRUE(user.Held());
        WGMEMBER bob = User("Bob");
        EXPECT_EQ(doc_.AddUser(&bob), kSiteFilesFailed);
        EXPECT_EQ(doc_.UpdateMember("Alice", &bob), kSiteFilesFailed);
        EXPECT_FALSE(doc_.DeleteMember("Alice"));
        EXPECT_EQ(site_.Bytes("wgmember.fil"), before);
        EXPECT_FALSE(layer::RecordedOf("beep").empty());  // the data library's busy beep
    }
    EXPECT_EQ(WorkgroupsOf("Alice"), Names{"Sales"});
    EXPECT_TRUE(doc_.DeleteMember("Alice"));
}

}  // namespace
