#include <gtest/gtest.h>

#include <string>

#include "admin_site.h"

namespace {

using testsupport::AdminSite;

class AdminPassword : public AdminSite {};

TEST_F(AdminPassword, WithoutOneAnyTextPassesAndTheFirstIsSet) {
    EXPECT_FALSE(doc_.HasAdminPassword());
    EXPECT_TRUE(doc_.CheckAdminPassword(""));
    EXPECT_TRUE(doc_.CheckAdminPassword("anything"));
    EXPECT_FALSE(doc_.CheckAdminPassword(nullptr));
    EXPECT_FALSE(doc_.SetAdminPassword("", nullptr));
    ASSERT_TRUE(doc_.SetAdminPassword("whatever", "Secret"));
    EXPECT_TRUE(doc_.HasAdminPassword());
    // Only a verifier is stored.
    EXPECT_EQ(site_.Bytes("WGSTATUS.FIL").find("Secret"), std::string::npos);
    EXPECT_EQ(site_.Bytes("WGSTATUS.FIL").find("SECRET"), std::string::npos);
}

TEST_F(AdminPassword, ChangingNeedsTheOldOneInAnyLetterCase) {
    ASSERT_TRUE(doc_.SetAdminPassword("", "Secret"));
    const struct {
        const char* typed;
        BOOL passes;
    } cases[] = {{"Secret", TRUE}, {"SECRET", TRUE}, {"secret", TRUE}, {"Secre", FALSE}, {"", FALSE}, {nullptr, FALSE}};
    for (const auto& c : cases) EXPECT_EQ(doc_.CheckAdminPassword(c.typed), c.passes) << (c.typed ? c.typed : "null");
    std::string status = site_.Bytes("WGSTATUS.FIL");
    EXPECT_FALSE(doc_.SetAdminPassword("wrong", "Other"));
    EXPECT_FALSE(doc_.SetAdminPassword(nullptr, "Other"));
    EXPECT_EQ(site_.Bytes("WGSTATUS.FIL"), status);
    ASSERT_TRUE(doc_.SetAdminPassword("sEcReT", "Other"));
    EXPECT_FALSE(doc_.CheckAdminPassword("Secret"));
    EXPECT_TRUE(doc_.CheckAdminPassword("OTHER"));
    // An empty new password means none: the next open asks for nothing.
    ASSERT_TRUE(doc_.SetAdminPassword("other", ""));
    EXPECT_FALSE(doc_.HasAdminPassword());
    EXPECT_TRUE(doc_.CheckAdminPassword("x"));
}

}  // namespace
