// The log-in at the module window's creation, and the user's workgroups read from the site's
// membership file once he is logged in.
#include "groupsched/data/connection/connection_box.h"
#include "groupsched/data/connection/connection_texts.h"
#include "groupsched/data/connection/connection_view.h"
#include "groupsched/data/connection/saved_login.h"
#include "groupsched/data/connection/workgroup_login.h"
#include "groupsched/data/filelayer/damaged_file_box.h"
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/settings/site_path.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/site/site_status.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/workgroups/member_list.h"

namespace {

constexpr int kWorkgroupNameSize = 32;

enum class PasswordCheck { Needed, Done };

// True when the password saved at the last log-in still matches the member record, or the user
// logs in through the dialog; false when he cancels or the site is busy.
bool LoginHolds(const char* sitePath, CWnd* window) {
    std::string name = LoginNameText();
    WGMEMBER member;
    if (!BEGINSITELOCK(TRUE, TRUE, teamcal::kLoginOperation, sitePath)) return false;
    BOOL found = GETWORKGROUPMEMBER(sitePath, name.c_str(), &member);
    ENDSITELOCK();
    if (found && teamcal::SavedLoginMatches(member)) return true;
    return teamcal::PromptForLoginAs(sitePath, &member, window, name);
}

// Under the site lock: logged in, and the user's workgroups of the membership file, when he has
// any, replace the configured ones.
void JoinWorkgroups(const char* sitePath) {
    if (!BEGINSITELOCK(TRUE, TRUE, teamcal::kLoginOperation, sitePath)) return;
    teamcal::SetLoggedIn(true);
    {
        CWGMEMBERLIST list(sitePath, TRUE);
        std::string name = LoginNameText();
        char workgroup[kWorkgroupNameSize] = {};
        if (list.GETFIRSTWORKGROUPNAME(workgroup, name.c_str())) {
            ClearWorkgroupNames();
            do AppendWorkgroupName(workgroup);
            while (list.GETNEXTWORKGROUPNAME(workgroup, name.c_str()));
        }
    }
    ENDSITELOCK();
}

void ListWorkgroups() {
    teamcal::ConnectionView* view = teamcal::RegisteredConnectionView();
    if (!view) return;
    bool online = teamcal::IsLoggedIn();
    for (int index = GetWorkgroupCount() - 1; index >= 0; --index) view->AddWorkgroupEntry(index, online);
}

BOOL LogIn(CWnd* window, PasswordCheck check) {
    teamcal::SetLoggedIn(false);
    char sitePath[kSitePathSize] = {};
    GetSitePath(sitePath, sizeof sitePath);
    HWND owner = window ? window->GetSafeHwnd() : teamcal::ModuleWindow();
    constexpr UINT kBoxStyle = MB_OK | MB_ICONEXCLAMATION;
    if (sitePath[0] == '\0') {
        teamcal::ConnectionBox(owner, teamcal::kNoSitePathString.text, kBoxStyle, teamcal::kGroupSchedulingCaption);
        teamcal::ConnectionView* view = teamcal::RegisteredConnectionView();
        if (view && view->ViewAllMembers() == 0) view->SetViewAllMembers(1);
        return FALSE;
    }
    if (!WORKGROUPEXISTS(sitePath)) {
        teamcal::ConnectionBox(owner, teamcal::kSiteMissingString.text, kBoxStyle, teamcal::kGroupSchedulingCaption);
    } else if (check == PasswordCheck::Done || LoginHolds(sitePath, window)) {
        JoinWorkgroups(sitePath);
    }
    ListWorkgroups();
    teamcal::ShowDamagedFileBox();
    return teamcal::IsLoggedIn() ? TRUE : FALSE;
}

}  // namespace

namespace teamcal {

BOOL LoginToCheckedWorkgroups(CWnd* moduleWindow) { return LogIn(moduleWindow, PasswordCheck::Done); }

}  // namespace teamcal

extern "C" {

BOOL LoginToWorkgroups(CWnd* moduleWindow) { return LogIn(moduleWindow, PasswordCheck::Needed); }

BOOL CaptureWorkgroupMembers() { return 0; }

}  // extern "C"
