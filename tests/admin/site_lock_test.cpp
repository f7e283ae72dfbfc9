#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "admin/document/workgroup_doc.h"
#include "admin_site.h"
#include "byte_holder.h"
#include "groupsched/data/workgroup.h"
#include "site_directory.h"
#include "win/layer.h"
#include "win/scripted_user.h"

namespace {

using testsupport::ByteHolder;
using testsupport::kBusyLoginText;
using testsupport::OtherProcessGetsSiteLock;
using testsupport::RunChild;
using testsupport::SiteDirectory;
using testsupport::WaitForChild;

// Another administrator opening the site with File Open: its OpenWorkgroup result. A busy site
// shows the busy box once, which he cancels.
int OtherAdministratorOpens(const std::string& site) {
    return WaitForChild(RunChild([&] {
        layer::script::ExpectBox(kBusyLoginText).Then(layer::script::Answer(IDCANCEL));
        CWorkgroupDoc doc;
        int result = doc.OpenWorkgroup(site.c_str(), 1);
        bool boxed = layer::RecordedOf("box").size() == 1;
        if (result == kOpened) return boxed ? 10 : kOpened;  // opened, and no box came up
        return boxed && !doc.IsOpen() ? result : 20;
    }));
}

class AdminSiteLock : public testing::Test {
protected:
    void SetUp() override { site_.MakeSite(); }
    const std::string& Site() const { return site_.Site(); }

    SiteDirectory site_;
};

TEST_F(AdminSiteLock, OpenHoldsTheSiteLockUntilClose) {
    CWorkgroupDoc doc;
    ASSERT_EQ(doc.OpenWorkgroup(Site().c_str(), 1), kOpened);
    EXPECT_TRUE(doc.IsOpen());
    EXPECT_TRUE(doc.IsSiteLocked());
    EXPECT_EQ(std::string(doc.GetSiteDirectory()), Site());
    EXPECT_FALSE(OtherProcessGetsSiteLock(Site()));
    EXPECT_EQ(OtherAdministratorOpens(Site()), kOpenLockRefused);
    // Work on the site in between does not let the lock go.
    EXPECT_EQ(doc.AddWorkgroup("Sales"), kNameDone);
    EXPECT_FALSE(OtherProcessGetsSiteLock(Site()));
    doc.CloseWorkgroup();
    EXPECT_FALSE(doc.IsOpen());
    EXPECT_FALSE(doc.IsSiteLocked());
    EXPECT_EQ(teamcal::SiteLockDepth(), 0);
    EXPECT_TRUE(OtherProcessGetsSiteLock(Site()));
    EXPECT_EQ(OtherAdministratorOpens(Site()), kOpened);
}

TEST_F(AdminSiteLock, TheDocumentGoingLetsTheLockGo) {
    auto doc = std::make_unique<CWorkgroupDoc>();
    ASSERT_EQ(doc->OpenWorkgroup(Site().c_str(), 1), kOpened);
    EXPECT_FALSE(OtherProcessGetsSiteLock(Site()));
    doc.reset();
    EXPECT_EQ(teamcal::SiteLockDepth(), 0);
    EXPECT_TRUE(OtherProcessGetsSiteLock(Site()));
}

TEST_F(AdminSiteLock, ANewSiteStaysOpenWithoutTheLock) {
    CWorkgroupDoc doc;
    ASSERT_EQ(doc.OpenWorkgroup(Site().c_str(), 0), kOpened);
    EXPECT_TRUE(doc.IsOpen());
    EXPECT_FALSE(doc.IsSiteLocked());
    EXPECT_TRUE(OtherProcessGetsSiteLock(Site()));
    doc.CloseWorkgroup();
    EXPECT_EQ(teamcal::SiteLockDepth(), 0);
}

TEST_F(AdminSiteLock, OpeningAnotherSiteLetsTheFirstGo) {
    SiteDirectory second;
    second.MakeSite();
    CWorkgroupDoc doc;
    ASSERT_EQ(doc.OpenWorkgroup(Site().c_str(), 1), kOpened);
    ASSERT_EQ(doc.OpenWorkgroup(second.Site().c_str(), 1), kOpened);
    EXPECT_EQ(teamcal::SiteLockDepth(), 1);
    EXPECT_TRUE(OtherProcessGetsSiteLock(Site()));
    EXPECT_FALSE(OtherProcessGetsSiteLock(second.Site()));
    doc.CloseWorkgroup();
    EXPECT_TRUE(OtherProcessGetsSiteLock(second.Site()));
}

TEST_F(AdminSiteLock, ABusySiteIsNotOpenedWhenTheAdministratorCancels) {
    ByteHolder other(Site(), kSiteLockByte);
    ASSERT_TRUE(other.Held());
    layer::script::ExpectBox(kBusyLoginText).Then(layer::script::Answer(IDRETRY));
    layer::script::ExpectBox(kBusyLoginText).Then(layer::script::Answer(IDCANCEL));
    CWorkgroupDoc doc;
    EXPECT_EQ(doc.OpenWorkgroup(Site().c_str(), 1), kOpenLockRefused);
    EXPECT_FALSE(doc.IsOpen());
    EXPECT_FALSE(doc.IsSiteLocked());
    EXPECT_STREQ(doc.GetSiteDirectory(), "");
    EXPECT_EQ(teamcal::SiteLockDepth(), 0);
    EXPECT_TRUE(layer::script::Failures().empty());
    // Once the other user is done, Retry gets the site.
    layer::script::ExpectBox(kBusyLoginText)
        .Inspect("the other user finishes", [&](HWND) { EXPECT_TRUE(other.Release()); })
        .Then(layer::script::Answer(IDRETRY));
    EXPECT_EQ(doc.OpenWorkgroup(Site().c_str(), 1), kOpened);
    EXPECT_TRUE(doc.IsSiteLocked());
}

TEST_F(AdminSiteLock, ADirectoryThatIsNoSiteIsNotOpenedAndTheOpenSiteStays) {
    CWorkgroupDoc doc;
    ASSERT_EQ(doc.OpenWorkgroup(Site().c_str(), 1), kOpened);
    std::filesystem::create_directory(site_.Root() / "plain");
    const std::string plain = (site_.Root() / "plain").string() + "/";
    const std::string tooLong = Site() + std::string(300, 'd') + "/";
    for (const char* directory : {plain.c_str(), "", static_cast<const char*>(nullptr), tooLong.c_str()}) {
        EXPECT_EQ(doc.OpenWorkgroup(directory, 1), kOpenNoSite) << (directory ? directory : "null");
        EXPECT_EQ(std::string(doc.GetSiteDirectory()), Site());
        EXPECT_TRUE(doc.IsSiteLocked());
    }
    EXPECT_FALSE(std::filesystem::exists(plain + "lock.fil"));
    EXPECT_FALSE(OtherProcessGetsSiteLock(Site()));
}

}  // namespace
