/*
 * Looks up a member's record, and for a resource its owner's too, then runs the matching modal
 * dialog; the records are locals here and outlive the dialog that points to them.
 */
#include "groupsched/module/member_info/show_member_info.h"

#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/state/network_timer.h"
#include "groupsched/module/member_info/resource_info_dlg.h"

namespace {

void RunWithTimerStopped(CDialog& dialog) {
    const BOOL timerWasRunning = teamcal::StopNetworkTimer();
    dialog.DoModal();
    // Restarted only if it was running before, so a timer the caller had already stopped stays
    // stopped.
    if (timerWasRunning) teamcal::StartNetworkTimer();
}

}  // namespace

bool ShowMemberInformation(int workgroupIndex, const char* memberName, CWnd* parent) {
    WGMEMBER member;
    if (!GetMemberForWorkgroup(workgroupIndex, memberName, &member)) return false;
    if (!member.IsResource()) {
        CUserInfoDlg dialog(&member, parent);
        RunWithTimerStopped(dialog);
        return true;
    }
    WGMEMBER owner;
    if (!GetMemberForWorkgroup(workgroupIndex, member.Owner().c_str(), &owner)) return false;
    CResourceInfoDlg dialog(&member, &owner, parent);
    RunWithTimerStopped(dialog);
    return true;
}
