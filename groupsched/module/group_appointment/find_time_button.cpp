/*
 * Carries values between a group appointment dialog and the modal search: day, length and invitees
 * are read from the caller, and nothing is written back unless the search closes with OK.
 */
#include "groupsched/module/group_appointment/find_time_button.h"

#include "groupsched/core/date_controls.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/group_appointment/find_time_dlg.h"
#include "groupsched/requests/invitee.h"
#include "host/host_controls.h"

void RunFindTime(CDialog& dialog, const CPtrArray& invitees, BOOL membersOnly) {
    HWND date = dialog.GetDlgItem(IDC_GROUP_DATE)->m_hWnd;
    const auto length = static_cast<SHORT>(dialog.SendDlgItemMessage(IDC_GROUP_LENGTH, DURM_GETVALUE, 0, 0));
    CFindTimeDlg find(ReadDateControl(date), length, &dialog);
    for (int i = invitees.GetSize() - 1; i >= 0; --i) {
        const SInvitee& invitee = *static_cast<const SInvitee*>(invitees[i]);
        // Decides which half of the entry is read: a member is known by its workgroup index, a
        // remote user by its mail address.
        if (invitee.IsMember())
            find.AddFindTimeInvitee(invitee.name, kInviteeMember, invitee.member.workgroupIndex, nullptr);
        else if (!membersOnly)
            find.AddFindTimeInvitee(invitee.name, kInviteeRemote, 0, invitee.remote.address);
    }
    if (find.DoModal() != IDOK) return;
    // With no result chosen the start time stays as it was, though length and day are still taken
    // over.
    if (find.ChosenSlot() != CFindTimeDlg::kNoSlot)
        dialog.GetDlgItemAs<CComboBox>(IDC_GROUP_START_TIME)->SetCurSel(find.ChosenSlot());
    dialog.SendDlgItemMessage(IDC_GROUP_LENGTH, DURM_SETVALUE, static_cast<WPARAM>(find.Length()));
    SetDateControl(find.Day(), date);
    ::InvalidateRect(date, nullptr, TRUE);
}
