// A user's corvan home on a fresh site of its own, both made with the workgroup data library as
// the administrator and the user's last session would leave them: the site's workgroups with their
// users and resources, each member with an appointment over the whole day; the home's TORVEX.INI
// naming TEAMCAL with the site, the user's workgroups and his saved log-in; and WGCONECT.WGC with
// every workgroup left expanded and every member left connected read-only, so that the module
// window lists and connects them all at log-in. corvan runs scripts on the home in a child process.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "groupsched/core/day_numbers.h"
#include "groupsched/data/connection/saved_login.h"
#include "groupsched/data/members/member_passwords.h"
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/settings/connect_state.h"
#include "groupsched/data/settings/integer_setting.h"
#include "groupsched/data/settings/site_path.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/workgroups/member_list.h"
#include "program_run.h"
#include "published_appointment.h"
#include "scratch_directory.h"

namespace viewtest {

// The day the scripts make the host's current one ("date 2025-03-14").
inline constexpr const char* kSessionDate = "2025-03-14";
inline constexpr const char* kHomeUser = "anna";

struct SiteWorkgroup {
    std::string name;
    std::vector<std::string> users;
    std::vector<std::string> resources;  // owned by the home's user
};

class CorvanSiteHome {
public:
    CorvanSiteHome() : root_(testsupport::MakeScratchDirectory("schedview")) {
        std::filesystem::create_directories(root_ / "site");
        std::filesystem::create_directories(root_ / "home" / "modules");
        site_ = (root_ / "site").string() + "/";
        std::ofstream(site_ + "WGSTATUS.FIL") << "[WORKGROUP]\n";
        teamcal::SetHostSettingsFile(Home() + "/TORVEX.INI");
        teamcal::SetLocalDirectory(Home() + "/modules");
    }
    ~CorvanSiteHome() { std::filesystem::remove_all(root_); }
    CorvanSiteHome(const CorvanSiteHome&) = delete;
    CorvanSiteHome& operator=(const CorvanSiteHome&) = delete;

    std::string Home() const { return (root_ / "home").string(); }
    std::string File(const std::string& name) const { return (root_ / name).string(); }

    // The site with these workgroups and the home's user, who has every one of them configured.
    void Make(const std::vector<SiteWorkgroup>& workgroups) {
        const char* ini = teamcal::HostSettingsFile().c_str();
        ASSERT_TRUE(WritePrivateProfileString("Corvan", "USERNAME", kHomeUser, ini));
        ASSERT_TRUE(WritePrivateProfileString("SDKModules", "Module#1", "TEAMCAL.DLL", ini));
        ASSERT_TRUE(WriteIntegerSetting(kMemberHashIterations, 1000));
        ASSERT_TRUE(SetSitePath(site_.c_str()));
        ASSERT_TRUE(SaveLoginName(0, kHomeUser));
        WGMEMBER user("", kHomeUser, "", "", "", kMemberUser);
        std::snprintf(user.loginPassword, sizeof user.loginPassword, "%s", kPassword);
        ASSERT_TRUE(ProtectMemberPasswords(&user));
        ASSERT_NO_FATAL_FAILURE(SaveNew(user));
        teamcal::SaveLoginPasswordFor(user, kPassword, true);
        for (const SiteWorkgroup& workgroup : workgroups) ASSERT_NO_FATAL_FAILURE(AddWorkgroup(workgroup));
    }

    // corvan on the home with the script, started in the scratch directory (where the script's
    // pictures go); waits for it to end.
    testsupport::ProgramRun RunScript(const std::string& name, const std::string& script) const {
        const std::string base = File(name);
        std::ofstream(base + ".script") << script;
        return testsupport::FinishProgram(
            testsupport::StartProgram(CORVAN_PROGRAM, {"--home", Home(), "--script", base + ".script"}, base,
                                      root_.string()),
            base);
    }

private:
    static constexpr const char* kPassword = "ANNA1";

    // Adds the member; it can be read back.
    void SaveNew(const WGMEMBER& member) {
        SAVEWORKGROUPMEMBER(site_.c_str(), &member, nullptr, FALSE);
        WGMEMBER stored;
        ASSERT_TRUE(GETWORKGROUPMEMBER(site_.c_str(), member.Name().c_str(), &stored)) << member.Name();
    }
    // A user, or a resource of the home's user.
    void SaveMember(const std::string& name, SHORT kind) {
        WGMEMBER member("", kind == kMemberResource ? kHomeUser : name.c_str(), "", "", "", kind);
        if (kind == kMemberResource) member.SetName(name.c_str());
        SaveNew(member);
    }
    void AddWorkgroup(const SiteWorkgroup& workgroup) {
        const int index = AppendWorkgroupName(workgroup.name.c_str()) - 1;
        CWGMEMBERLIST list(site_.c_str(), TRUE);
        ASSERT_TRUE(list.ADDWORKGROUPNAME(workgroup.name.c_str()));
        ASSERT_TRUE(WriteConnectState(index, nullptr, 1, 0));
        SHORT leap = 0;
        const LONG today = DayNumber(2025, 3, 14, &leap);
        for (const std::vector<std::string>* names : {&workgroup.users, &workgroup.resources}) {
            for (const std::string& name : *names) {
                ASSERT_NO_FATAL_FAILURE(SaveMember(name, names == &workgroup.users ? kMemberUser : kMemberResource));
                ASSERT_TRUE(list.ASSIGNMEMBERTOWORKGROUP(name.c_str(), workgroup.name.c_str()));
                ASSERT_TRUE(WriteConnectState(index, name.c_str(), 2, 1));
                ASSERT_TRUE(PublishSiteAppointment(name.c_str(), "All day", today, 0, 96, 0));
            }
        }
    }

    std::filesystem::path root_;
    std::string site_;
};

}  // namespace viewtest
