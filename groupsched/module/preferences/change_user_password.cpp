#include "groupsched/module/preferences/change_user_password.h"

#include "groupsched/data/connection/saved_login.h"
#include "groupsched/data/members/member_passwords.h"
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/state/network_timer.h"
#include "groupsched/module/preferences/change_password_dlg.h"

namespace {

// The new password under the lock, in the record as it stands then: only its log-in verifier
// changes, so that what others wrote meanwhile (a new-request flag) is kept. PASSWORD is
// rewritten when the old one was saved.
void SaveNewLoginPassword(int workgroupIndex, const char* password) {
    if (!BEGINSITELOCK(TRUE, TRUE, "save password", nullptr)) return;
    WGMEMBER current;
    bool saved = false;
    WGMEMBER changed;
    if (GetMemberForWorkgroup(workgroupIndex, nullptr, &current)) {
        changed = current;
        saved = SetMemberPassword(&changed, kLoginLevel, password) &&
                SaveMemberForWorkgroup(workgroupIndex, &changed, &current, FALSE) != FALSE;
    }
    ENDSITELOCK();
    if (saved && teamcal::SavedLoginMatches(current)) teamcal::SaveLoginPasswordFor(changed, password, true);
}

}  // namespace

void ChangeUserPassword(int workgroupIndex, CWnd* parent) {
    if (!BEGINSITELOCK(TRUE, TRUE, "change password", nullptr)) return;
    WGMEMBER member;
    const BOOL found = GetMemberForWorkgroup(workgroupIndex, nullptr, &member);
    ENDSITELOCK();
    if (!found) return;
    const BOOL timerWasRunning = teamcal::StopNetworkTimer();
    CChangePasswordDlg dialog(member, parent);
    if (dialog.DoModal() == IDOK) SaveNewLoginPassword(workgroupIndex, dialog.GetNewPassword().c_str());
    if (timerWasRunning) teamcal::StartNetworkTimer();
}
