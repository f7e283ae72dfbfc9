#include "session_homes.h"

#include <cstdio>
#include <filesystem>

#include "groupsched/data/connection/saved_login.h"
#include "groupsched/data/members/member_passwords.h"
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/settings/access_passwords.h"
#include "groupsched/data/settings/group_settings.h"
#include "groupsched/data/settings/site_path.h"
#include "groupsched/data/settings/workgroup_names.h"

namespace {

struct HomeSettings {
    SessionUser user;
    int networkInterval;             // minutes between the module's polls
    const char* fullAccessPassword;  // CODE3, "" for none
    const char* ownedResource;       // "" for none
};

bool Report(bool done, const std::string& what) {
    std::printf("setup: %s: %s\n", what.c_str(), done ? "done" : "FAILED");
    return done;
}

// The member's full-access password on his site record, kept there as a verifier; nothing to do
// for a member without one.
bool GiveFullAccessPassword(const std::string& site, const HomeSettings& settings) {
    if (*settings.fullAccessPassword == '\0') return true;
    WGMEMBER stored;
    if (!GETWORKGROUPMEMBER(site.c_str(), settings.user.name.c_str(), &stored)) return false;
    WGMEMBER changed = stored;
    if (!SetMemberPassword(&changed, kFullAccessLevel, settings.fullAccessPassword)) return false;
    SAVEWORKGROUPMEMBER(site.c_str(), &changed, &stored, FALSE);
    WGMEMBER saved;
    return GETWORKGROUPMEMBER(site.c_str(), settings.user.name.c_str(), &saved) &&
           VerifyMemberPassword(&saved, kFullAccessLevel, settings.fullAccessPassword);
}

// The resource the user owns takes his access passwords, as his module gives them whenever he
// changes his own; nothing to do for a user who owns none.
bool GiveOwnersPasswords(const std::string& site, const HomeSettings& settings) {
    if (*settings.ownedResource == '\0') return true;
    WGMEMBER owner;
    WGMEMBER stored;
    if (!GETWORKGROUPMEMBER(site.c_str(), settings.user.name.c_str(), &owner) ||
        !GETWORKGROUPMEMBER(site.c_str(), settings.ownedResource, &stored)) {
        return false;
    }
    WGMEMBER changed = stored;
    CopyAccessVerifiers(owner, &changed);
    SAVEWORKGROUPMEMBER(site.c_str(), &changed, &stored, FALSE);
    WGMEMBER saved;
    return GETWORKGROUPMEMBER(site.c_str(), settings.ownedResource, &saved) &&
           VerifyMemberPassword(&saved, kFullAccessLevel, settings.fullAccessPassword);
}

// The user's TORVEX.INI as corvan and TEAMCAL read it. PASSWORD is written as a log-in with Save
// Password writes it, so that the module's log-in goes without asking.
bool PrepareHome(const std::string& site, const HomeSettings& settings) {
    ActiveUser active(settings.user.home);
    if (!active.Ok()) return false;
    const char* ini = active.SettingsFile().c_str();
    bool written = WritePrivateProfileString("Corvan", "USERNAME", settings.user.name.c_str(), ini) &&
                   WritePrivateProfileString("SDKModules", "Module#1", "TEAMCAL.DLL", ini) &&
                   WritePrivateProfileString("SDKModules", "Module#2", "CRVMAIL.DLL", ini);
    // Corvan Mail looks for mail at every minute and shows its new-mail dialog.
    written = written && WritePrivateProfileString("Corvan Mail", "CheckRate", "0", ini) &&
              WritePrivateProfileString("Corvan Mail", "SysWarningBox", "1", ini);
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

bool MakeSessionHomes(const std::string& sessionDir) {
    const std::filesystem::path root = std::filesystem::absolute(sessionDir);
    const std::string site = (root / "site").string() + "/";
    const HomeSettings users[] = {
        {{kAnn, (root / "ann").string(), "annpw"}, 10, "", ""},
        {{kBob, (root / "bob").string(), "bobpw"}, 1, kBobFullAccess, kProjector},
    };
    for (const HomeSettings& settings : users) {
        if (!Report(GiveFullAccessPassword(site, settings), "member record of " + settings.user.name)) return false;
        if (!Report(GiveOwnersPasswords(site, settings), "resources of " + settings.user.name)) return false;
        if (!Report(PrepareHome(site, settings), "home of " + settings.user.name + " at " + settings.user.home))
            return false;
    }
    return true;
}
