#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "groupsched/data/workgroup.h"
#include "key_listing.h"
#include "member_samples.h"
#include "site_directory.h"

namespace {

using testsupport::SiteDirectory;

constexpr int kMembersEach = 25;

// Saves the members name0..name(n-1), each again until it reads back (a save refused while the
// other process holds the member files saves nothing); the number that never went in. The lock's
// own wait passes on the virtual clock at once, so a refused save waits a little real time before
// the next attempt, however slowly the other process runs.
int SaveAll(const std::string& site, const std::string& prefix) {
    int missing = 0;
    for (int i = 0; i < kMembersEach; ++i) {
        std::string name = prefix + std::to_string(i);
        WGMEMBER member = testsupport::User(name.c_str(), (name + "@site").c_str());
        bool stored = false;
        for (int attempt = 0; attempt < 200 && !stored; ++attempt) {
            testsupport::SaveMember(site.c_str(), member);
            stored = GETWORKGROUPMEMBER(site.c_str(), name.c_str(), nullptr) != 0;
            if (!stored) ::usleep(10000);
        }
        if (!stored) ++missing;
    }
    return missing;
}

TEST(MembersTwoProcesses, SavesAtOnceKeepEveryMemberAndAWholeKeyFile) {
    SiteDirectory site;
    site.MakeSite();
    testsupport::Signal start;
    pid_t child = testsupport::RunChild([&] {
        start.Await();
        return SaveAll(site.Site(), "Child");
    });
    start.Raise();
    EXPECT_EQ(SaveAll(site.Site(), "Parent"), 0);
    EXPECT_EQ(testsupport::WaitForChild(child), 0);

    std::vector<std::string> keys = testsupport::AllKeys(site.SiteFile("wgmember.k1"), 32, 1);
    EXPECT_EQ(keys.size(), 2u * kMembersEach);
    for (const std::string& name : keys) {
        WGMEMBER member;
        ASSERT_TRUE(GETWORKGROUPMEMBER(site.Site().c_str(), name.c_str(), &member)) << name;
        EXPECT_EQ(std::string(member.address), name + "@site");
    }
    EXPECT_EQ(site.Bytes("wgmember.fil").size() % sizeof(WGMEMBER), 0u);
}

}  // namespace
