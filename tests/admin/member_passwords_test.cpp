#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "admin_site.h"

namespace {

using testsupport::AdminSite;
using testsupport::User;

class MemberPasswords : public AdminSite {
protected:
    WGMEMBER Stored(const char* name) {
        WGMEMBER member;
        EXPECT_TRUE(doc_.GetMember(name, &member));
        return member;
    }
    bool FileHolds(const std::string& text) const {
        return site_.Bytes("wgmember.fil").find(text) != std::string::npos;
    }
};

TEST_F(MemberPasswords, TypedPasswordsAreStoredOnlyAsVerifiers) {
    WGMEMBER alice = User("Alice");
    std::strcpy(alice.loginPassword, "Tulip42");
    std::strcpy(alice.viewOnlyPassword, "Daisy17");
    ASSERT_EQ(doc_.AddUser(&alice), kNameDone);
    EXPECT_FALSE(FileHolds("Tulip42"));
    EXPECT_FALSE(FileHolds("Daisy17"));
    WGMEMBER stored = Stored("Alice");
    EXPECT_TRUE(VerifyMemberPassword(&stored, kLoginLevel, "TULIP42"));

    // The log-in password changes; the view-only one stays as it was.
    ASSERT_TRUE(CWorkgroupDoc::SetMemberPassword(&stored, kLoginLevel, "Orchid7"));
    ASSERT_EQ(doc_.UpdateMember("Alice", &stored), kNameDone);
    EXPECT_FALSE(FileHolds("Orchid7"));
    WGMEMBER changed = Stored("Alice");
    EXPECT_TRUE(VerifyMemberPassword(&changed, kLoginLevel, "orchid7"));
    EXPECT_FALSE(VerifyMemberPassword(&changed, kLoginLevel, "Tulip42"));
    EXPECT_TRUE(VerifyMemberPassword(&changed, kViewOnlyLevel, "Daisy17"));

    ASSERT_TRUE(CWorkgroupDoc::SetMemberPassword(&changed, kViewOnlyLevel, ""));
    ASSERT_EQ(doc_.UpdateMember("Alice", &changed), kNameDone);
    WGMEMBER cleared = Stored("Alice");
    EXPECT_FALSE(MemberHasPassword(&cleared, kViewOnlyLevel));
    EXPECT_TRUE(MemberHasPassword(&cleared, kLoginLevel));
}

TEST_F(MemberPasswords, SettingRefusesWhatTheRecordCannotHold) {
    WGMEMBER resource = testsupport::Resource("Van", "Alice");
    WGMEMBER before(&resource);
    EXPECT_FALSE(CWorkgroupDoc::SetMemberPassword(&resource, kLoginLevel, "x"));  // a resource logs in never
    EXPECT_FALSE(CWorkgroupDoc::SetMemberPassword(&resource, kViewOnlyLevel, nullptr));
    EXPECT_FALSE(CWorkgroupDoc::SetMemberPassword(nullptr, kViewOnlyLevel, "x"));
    EXPECT_EQ(std::memcmp(&resource, &before, sizeof resource), 0);
    EXPECT_TRUE(CWorkgroupDoc::SetMemberPassword(&resource, kFullAccessLevel, "Key9"));
    EXPECT_TRUE(VerifyMemberPassword(&resource, kFullAccessLevel, "KEY9"));
}

}  // namespace
