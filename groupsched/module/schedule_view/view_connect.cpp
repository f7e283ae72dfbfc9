// Connecting the user to a member's schedule: the member's passwords decide the access, and the
// member's appointments of the host's current day are loaded for the grid.
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/state/host_handles.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/state/network_timer.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/schedule_view/member_access.h"
#include "groupsched/module/schedule_view/member_schedule_view.h"
#include "groupsched/module/schedule_view/password_dlg.h"
#include "groupsched/requests/request_tag.h"
#include "groupsched/data/records/wg_request.h"

namespace {

void InformUser(CWnd* parent, const char* text) {
    teamcal::TimerMessageBox(parent ? parent->m_hWnd : HWND(), text, nullptr, MB_OK | MB_ICONINFORMATION);
}

}  // namespace

// Decides whether the user may connect and with which access level. The caller may use *access
// only when this returns true: after a missing member or a cancelled dialog it is unchanged, and
// after a refused password it holds a level that does not count.
bool CMemberScheduleView::AskAccess(const CWorkgroupEntry& entry, CWnd* parent, SHORT* access) {
    WGMEMBER member;
    if (!GetMemberForWorkgroup(entry.workgroupIndex, entry.memberName, &member)) {
        InformUser(parent, teamcal::kMemberGoneString.text);
        return false;
    }
    // Full access also gives the key that proves it in the requests sent to the member.
    if (!NeedsAccessPassword(member)) {
        *access = kAccessFull;
        teamcal::RememberScheduleKey(entry.memberName, "");
        return true;
    }
    // A modal dialog still dispatches timer messages, so the network timer is stopped while it is
    // open. It is restarted before the cancel check, so both outcomes restore it, and only if it
    // was running before.
    const BOOL timerWasRunning = teamcal::StopNetworkTimer();
    CPasswordDlg dialog(parent);
    const bool typed = dialog.DoModal() == IDOK;
    if (timerWasRunning) teamcal::StartNetworkTimer();
    if (!typed) return false;
    const MemberAccess decided = AccessForPassword(member, dialog.GetPassword().c_str());
    // The message does not depend on the outcome: a connection may be granted and still come with
    // a text.
    if (decided.message) InformUser(parent, decided.message);
    *access = decided.accessLevel;
    if (decided.connected && decided.accessLevel == kAccessFull)
        teamcal::RememberScheduleKey(entry.memberName, dialog.GetPassword());
    else if (decided.connected)
        teamcal::ForgetScheduleKey(entry.memberName);
    // A refusal leaves an earlier remembered key untouched; a connection with less than full
    // access has dropped it.
    return decided.connected;
}

void CMemberScheduleView::ConnectToUser(CWorkgroupEntry* entry, bool connect, bool askPasswords, CWnd* parent) {
    if (!teamcal::IsLoggedIn() || entry == nullptr || entry->IsWorkgroup()) return;
    if (!connect) {
        entry->ClearAppointments();
        entry->SetState(kMemberNotConnected, kAccessViewOnly);
        return;
    }
    // Without a password question the level already stored in the entry is used, so
    // ExpandWorkgroup must set it before calling here.
    SHORT access = entry->accessLevel;
    if (askPasswords) {
        if (LoginNameText() == entry->name)
            access = kAccessFull;
        else if (!AskAccess(*entry, parent, &access))
            return;
    }
    entry->SetState(kMemberConnected, access);
    entry->LoadAppointments(GetHostDate());
}
