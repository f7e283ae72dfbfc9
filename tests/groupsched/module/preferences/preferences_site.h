// The preferences tests' site: "anna" with a log-in password she saved at her last log-in, the
// resource "Projector" she owns, and "bert", who owns nothing. Anna is left active.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "groupsched/data/connection/saved_login.h"
#include "groupsched/data/members/member_passwords.h"
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/records/fixed_text.h"
#include "member_samples.h"
#include "site_users.h"

namespace testsupport {

// Builds the shared starting point for tests that change passwords or preferences. SetUp gives
// anna's record a log-in password, keeps the same password as her saved log-in, and adds one
// resource for each user, so a test can tell her records from bert's.
inline constexpr const char* kAnna = "anna";
inline constexpr const char* kAnnaLogin = "ANNA1";

class PreferencesSite : public testing::Test {
protected:
    void SetUp() override {
        bert_ = &site_.AddUser("bert");
        anna_ = &site_.AddUser(kAnna);
        WriteIntegerSetting(kMemberHashIterations, 1000);
        const WGMEMBER old = site_.Member(kAnna);
        WGMEMBER member("", kAnna, "", "", "", kMemberUser);
        // The password goes in as plain text and is protected before the save, so the stored
        // record and the saved log-in come from the same protected member.
        SetField(member.loginPassword, kAnnaLogin);
        ASSERT_TRUE(ProtectMemberPasswords(&member));
        ASSERT_TRUE(SAVEWORKGROUPMEMBER(site_.Site().c_str(), &member, &old, FALSE));
        teamcal::SaveLoginPasswordFor(member, kAnnaLogin, true);
        SaveMember(site_.Site().c_str(), Resource("Projector", kAnna, "Beamer"));
        SaveMember(site_.Site().c_str(), Resource("Van", "bert", "Car"));
        // SaveMember's outcome is not checked above, so both resources are looked up here.
        ASSERT_TRUE(GETWORKGROUPMEMBER(site_.Site().c_str(), "Projector", nullptr));
        ASSERT_TRUE(GETWORKGROUPMEMBER(site_.Site().c_str(), "Van", nullptr));
        // Drops what the setup recorded, so tests see only their own boxes and beeps.
        layer::ClearRecording();
    }

    WGMEMBER Member(const char* name) const { return site_.Member(name); }

    SharedSite site_;
    SiteUser* anna_ = nullptr;
    SiteUser* bert_ = nullptr;
};

}  // namespace testsupport
