// One user of a fresh site, "anna", with the test host speaking for her: her settings file and her
// host database are the ones the host hands the module.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "groupsched/members/new_request_flag.h"
#include "groupsched/module/module_state.h"
#include "site_users.h"

namespace testsupport {

inline constexpr const char* kUser = "anna";

class SiteUserTest : public testing::Test {
protected:
    void SetUp() override { user_ = &site_.AddUser(kUser); }

    const std::string& SettingsFile() const { return teamcal::HostSettingsFile(); }
    WORD Database() const { return user_->Database(); }
    void RaiseFlag() { ASSERT_TRUE(RaiseNewRequestFlag(0, kUser)); }
    bool FlagRaised() const { return site_.Member(kUser).newRequests != 0; }

    SharedSite site_;
    SiteUser* user_ = nullptr;
};

}  // namespace testsupport
