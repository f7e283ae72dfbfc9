#include "session_site.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "groupsched/connection/saved_login.h"
#include "groupsched/members/workgroup_members.h"
#include "groupsched/settings/access_passwords.h"
#include "groupsched/settings/group_settings.h"
#include "groupsched/settings/site_path.h"
#include "groupsched/settings/workgroup_names.h"
#include "groupsched/site/site_status.h"
#include "groupsched/workgroups/member_list.h"

namespace {

struct HomeSettings {
    SessionUser user;
    int networkInterval;          // minutes between the module's polls
    const char* fullAccessPassword;  // CODE3, "" for none
};

bool Report(bool done, const std::string& what) {
    std::printf("setup: %s: %s\n", what.c_str(), done ? "done" : "FAILED");
    return done;
}

// The member record with its log-in password, and (for Bob) the full-access password that Ann
// connects with; the site keeps both as verifiers.
bool AddMember(const std::string& site, const HomeSettings& settings) {
    WGMEMBER member("", settings.user.name.c_str(), "", "", settings.fullAccessPassword, kMemberUser);
    std::strncpy(member.loginPassword, settings.user.password.c_str(), sizeof member.loginPassword - 1);
    if (SAVEWORKGROUPMEMBER(site.c_str(), &member, nullptr, FALSE) != 0) return false;
    CWGMEMBERLIST list(site.c_str(), TRUE);
    return list.IsOk() && list.ASSIGNMEMBERTOWORKGROUP(settings.user.name.c_str(), kWorkgroup);
}

// The user's TORVEX.INI as corvan and TEAMCAL read it. PASSWORD is written as a log-in with Save
// Password writes it, so that the module's log-in goes without asking.
bool PrepareHome(const std::string& site, const HomeSettings& settings) {
    ActiveUser active(settings.user.home);
    if (!active.Ok()) return false;
    const char* ini = active.SettingsFile().c_str();
    bool written = WritePrivateProfileString("Corvan", "USERNAME", settings.user.name.c_str(), ini) &&
                   WritePrivateProfileString("SDKModules", "Module#1", "TEAMCAL.DLL", ini);
    written = written && SetSitePath(site.c_str()) && SaveLoginName(0, settings.user.name.c_str());
    ClearWorkgroupNames();
    written = written && AppendWorkgroupName(kWorkgroup) == 1 && SetNetworkInterval(settings.networkInterval);
    written = written && SaveAccessPasswords("", "", settings.fullAccessPassword, TRUE);
    WGMEMBER member;
    if (!written || !GETWORKGROUPMEMBER(site.c_str(), settings.user.name.c_str(), &member)) return false;
    teamcal::SaveLoginPasswordFor(member, settings.user.password.c_str(), true);
    return teamcal::SavedLoginMatches(member);
}

}  // namespace

bool MakeSessionSite(const std::string& sessionDir) {
    const std::filesystem::path root = std::filesystem::absolute(sessionDir);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    std::filesystem::create_directories(root / "site", ec);
    const std::string site = (root / "site").string() + "/";
    const HomeSettings users[] = {
        {{kAnn, (root / "ann").string(), "annpw"}, 10, ""},
        {{kBob, (root / "bob").string(), "bobpw"}, 1, kBobFullAccess},
    };
    if (!Report(!ec && SAVEWORKGROUPPASSWORD(kAdministratorPassword, site.c_str()),
                "site " + site + " with the administrator password")) {
        return false;
    }
    {
        CWGMEMBERLIST list(site.c_str(), TRUE);
        if (!Report(list.IsOk() && list.ADDWORKGROUPNAME(kWorkgroup), std::string("workgroup ") + kWorkgroup))
            return false;
    }
    for (const HomeSettings& settings : users) {
        if (!Report(AddMember(site, settings), "member " + settings.user.name)) return false;
        if (!Report(PrepareHome(site, settings), "home of " + settings.user.name + " at " + settings.user.home))
            return false;
    }
    return true;
}
