// One user of a fresh site, "anna", with the test host speaking for her: her settings file and her
// host database are the ones the host hands the module. She saved her log-in password at her last
// log-in, so the module window logs her in without asking. Her local directory is the current
// one, which the module takes for its own (WGCONECT.WGC lives there).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "groupsched/data/connection/saved_login.h"
#include "groupsched/data/members/member_passwords.h"
#include "groupsched/data/members/new_request_flag.h"
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/state/module_state.h"
#include "site_users.h"
#include "win/paths.h"

namespace testsupport {

inline constexpr const char* kUser = "anna";
inline constexpr const char* kUserPassword = "ANNA1";

class SiteUserTest : public testing::Test {
protected:
    void SetUp() override {
        user_ = &site_.AddUser(kUser);
        ASSERT_TRUE(layer::SetCurrentDirectory(teamcal::LocalDirectory().c_str()));
        WriteIntegerSetting(kMemberHashIterations, 1000);
        const WGMEMBER old = site_.Member(kUser);
        WGMEMBER member("", kUser, "", "", "", kMemberUser);
        std::snprintf(member.loginPassword, sizeof member.loginPassword, "%s", kUserPassword);
        ASSERT_TRUE(ProtectMemberPasswords(&member));
        ASSERT_TRUE(SAVEWORKGROUPMEMBER(site_.Site().c_str(), &member, &old, FALSE));
        teamcal::SaveLoginPasswordFor(member, kUserPassword, true);
    }

    const std::string& SettingsFile() const { return teamcal::HostSettingsFile(); }
    WORD Database() const { return user_->Database(); }
    void RaiseFlag() { ASSERT_TRUE(RaiseNewRequestFlag(0, kUser)); }
    bool FlagRaised() const { return site_.Member(kUser).newRequests != 0; }

    SharedSite site_;
    SiteUser* user_ = nullptr;
};

}  // namespace testsupport
