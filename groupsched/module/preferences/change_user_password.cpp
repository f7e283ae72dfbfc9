#include "groupsched/module/preferences/change_user_password.h"

#include "groupsched/data/connection/saved_login.h"
#include "groupsched/data/members/member_passwords.h"
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/state/network_timer.h"
#include "groupsched/module/preferences/change_password_dlg.h"

namespace {

// The new password under the lock; PASSWORD is rewritten when the old one was saved.
void SaveNewLoginPassword(int workgroupIndex, const WGMEMBER& stored, const char* password) {
    WGMEMBER changed = stored;
    if (!SetMemberPassword(&changed, kLoginLevel, password)) return;
    if (!BEGINSITELOCK(TRUE, TRUE, "save password", nullptr)) return;
    const bool saved = SaveMemberForWorkgroup(workgroupIndex, &changed, &stored, FALSE) != FALSE;
    ENDSITELOCK();
    if (saved && teamcal::SavedLoginMatches(stored)) teamcal::SaveLoginPasswordFor(changed, password, true);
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
    if (dialog.DoModal() == IDOK) SaveNewLoginPassword(workgroupIndex, member, dialog.GetNewPassword().c_str());
    if (timerWasRunning) teamcal::StartNetworkTimer();
}
