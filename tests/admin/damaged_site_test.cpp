#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "admin_site.h"

namespace {

using testsupport::AdminSite;
using testsupport::Names;
using testsupport::Resource;
using testsupport::User;

// A site with members and workgroups, one of whose files then loses its header.
class DamagedSite : public AdminSite {
protected:
    void SetUp() override {
        AdminSite::SetUp();
        AddUsers({"Alice", "Bob"});
        AddWorkgroups({"Sales"});
        Assign("Alice", {"Sales"});
    }
    void Damage(const char* name) {
        std::fstream file(site_.SiteFile(name), std::ios::in | std::ios::out | std::ios::binary);
        file.write("not a header", 12);
    }
    // Every site file's bytes, to show that nothing was written.
    std::string Snapshot() const {
        std::string all;
        for (const char* name : {"wgmember.fil", "wgmember.k1", "wgrsrc.k1", "WGMEMLST.FIL", "WGMEMLST.K1",
                                 "WGMEMLST.K2", "WGSTATUS.FIL"}) {
            all += std::string(name) + ":" + site_.Bytes(name) + "\n";
        }
        return all;
    }
};

TEST_F(DamagedSite, ADamagedMemberFileRefusesEveryChangeAndKeepsItsBytes) {
    Damage("wgmember.fil");
    std::string before = Snapshot();
    WGMEMBER carol = User("Carol");
    WGMEMBER bob = User("Bob", "bob@site");
    WGMEMBER van = Resource("Van", "Alice");
    EXPECT_EQ(doc_.AddUser(&carol), kSiteFilesFailed);
    EXPECT_EQ(doc_.AddResource(&van), kSiteFilesFailed);
    EXPECT_EQ(doc_.UpdateMember("Bob", &bob), kSiteFilesFailed);
    EXPECT_FALSE(doc_.DeleteMember("Alice"));
    EXPECT_FALSE(doc_.AssignMember("Bob", "Sales"));
    EXPECT_FALSE(doc_.GetMember("Alice", &carol));
    EXPECT_EQ(Unassigned("", 1), Names{});
    EXPECT_EQ(doc_.CountUsers(), 0);
    EXPECT_EQ(Snapshot(), before);
    // The membership is still there for when the member file is rebuilt.
    EXPECT_EQ(WorkgroupsOf("Alice"), Names{"Sales"});
}

TEST_F(DamagedSite, ADamagedMembershipFileRefusesEveryChangeAndKeepsItsBytes) {
    Damage("WGMEMLST.FIL");
    std::string before = Snapshot();
    WGMEMBER alicia = User("Alicia");
    EXPECT_EQ(doc_.AddWorkgroup("Support"), kSiteFilesFailed);
    EXPECT_EQ(doc_.RenameWorkgroup("Sales", "Field Sales"), kSiteFilesFailed);
    EXPECT_FALSE(doc_.DeleteWorkgroup("Sales"));
    EXPECT_FALSE(doc_.AssignMember("Bob", "Sales"));
    EXPECT_FALSE(doc_.UnassignMember("Alice", "Sales"));
    EXPECT_EQ(doc_.UpdateMember("Alice", &alicia), kSiteFilesFailed);
    EXPECT_FALSE(doc_.DeleteMember("Alice"));
    EXPECT_EQ(Workgroups(), Names{});
    // Every member counts as unassigned, and the member files are as they were.
    EXPECT_EQ(Unassigned("Sales"), (Names{"Alice/0", "Bob/0"}));
    EXPECT_EQ(Assigned("Sales"), Names{});
    EXPECT_TRUE(doc_.GetMember("Alice", &alicia));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(DamagedSite, ASiteWhoseStatusFileWentMakesNoFiles) {
    std::string status = site_.Bytes("WGSTATUS.FIL");
    std::filesystem::remove(site_.SiteFile("WGSTATUS.FIL"));
    std::filesystem::remove(site_.SiteFile("WGMEMLST.FIL"));
    WGMEMBER carol = User("Carol");
    EXPECT_EQ(doc_.AddWorkgroup("Support"), kSiteFilesFailed);
    EXPECT_EQ(doc_.RenameWorkgroup("Sales", "Field Sales"), kSiteFilesFailed);
    EXPECT_EQ(doc_.AddUser(&carol), kSiteFilesFailed);
    EXPECT_EQ(doc_.UpdateMember("Alice", &carol), kSiteFilesFailed);
    EXPECT_FALSE(doc_.DeleteWorkgroup("Sales"));
    EXPECT_EQ(Workgroups(), Names{});
    EXPECT_FALSE(std::filesystem::exists(site_.SiteFile("WGMEMLST.FIL")));
    EXPECT_FALSE(std::filesystem::exists(site_.SiteFile("WGSTATUS.FIL")));
    // The document is still open on it; a site found again works as before.
    EXPECT_TRUE(doc_.IsOpen());
    std::ofstream(site_.SiteFile("WGSTATUS.FIL")) << status;
    EXPECT_EQ(doc_.AddUser(&carol), kNameDone);
}

}  // namespace
