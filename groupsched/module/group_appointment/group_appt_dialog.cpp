/*
 * Handles the controls common to the group appointment dialogs and keeps two lists in step: line i
 * of the invited list box belongs to entry i of the draft's invitees, so adding and removing use
 * the same index in both. What Add and Remove mean is left to the derived class, which can build
 * on AppendSelectedMembers and TakeSelectedInvitee. The attendance buttons show and change the
 * selected line's entry, and notes reach the draft only after OK.
 */
#include "groupsched/module/group_appointment/group_appt_dialog.h"

#include "afx/message_map.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/group_appointment/group_appointment_resources.h"
#include "groupsched/module/group_appointment/remote_invitees.h"
#include "groupsched/module/group_appointment/workgroup_member_names.h"
#include "groupsched/requests/global_block_copy.h"
#include "groupsched/requests/notes_dlg.h"

// The two double-click entries name virtual functions, so the derived class's versions run without
// a map entry of their own.
BEGIN_MESSAGE_MAP(CGroupApptDialog, CTeamcalDialog)
    ON_CBN_SELCHANGE(IDC_GROUP_WORKGROUPS, OnWorkgroupSelected)
    ON_LBN_SETFOCUS(IDC_GROUP_MEMBERS, OnMembersFocused)
    ON_LBN_SETFOCUS(IDC_GROUP_INVITED, OnInvitedFocused)
    ON_LBN_DBLCLK(IDC_GROUP_MEMBERS, AddSelectedMembers)
    ON_LBN_DBLCLK(IDC_GROUP_INVITED, RemoveSelectedInvitee)
    ON_LBN_SELCHANGE(IDC_GROUP_INVITED, OnInvitedSelected)
    ON_BN_CLICKED(IDC_GROUP_ADD_REMOVE, OnAddOrRemove)
    ON_BN_CLICKED(IDC_GROUP_MANDATORY, OnAttendance)
    ON_BN_CLICKED(IDC_GROUP_OPTIONAL, OnAttendance)
    ON_BN_CLICKED(IDC_GROUP_NOTES, OnNotes)
    ON_BN_CLICKED(IDC_GROUP_REMOTE_USERS, OnRemoteUsers)
END_MESSAGE_MAP()

CGroupApptDialog::CGroupApptDialog(UINT templateId, CWnd* parent, WGREQUEST* request, void* creator)
    : CTeamcalDialog(templateId, parent, kNotesHelpContext), m_draft(request, creator) {
    GroupAppointmentResources();
}

CListBox* CGroupApptDialog::Members() const { return GetDlgItemAs<CListBox>(IDC_GROUP_MEMBERS); }

// The range check also takes in the -1 that GetCurSel returns without a selection, so callers can
// pass its result straight on.
SInvitee* CGroupApptDialog::InviteeAt(int line) const {
    const CPtrArray& invitees = *m_draft.Invitees();
    if (line < 0 || line >= invitees.GetSize()) return nullptr;
    return CRequestDraft::InviteeAt(invitees, line);
}

void CGroupApptDialog::OnWorkgroupSelected() { FillMemberList(); }

bool CGroupApptDialog::FillMemberList() {
    if (FillWorkgroupMemberNames(*Members(), GetDlgItemAs<CComboBox>(IDC_GROUP_WORKGROUPS)->GetCurSel())) return true;
    // Failure is only noted here; this function does not end the dialog itself.
    m_closeAtOnce = TRUE;
    return false;
}

// The button's caption is the state that OnAddOrRemove acts on: the list focused last decides it,
// and it survives the focus moving on to the button.
void CGroupApptDialog::OnMembersFocused() { SetDlgItemText(IDC_GROUP_ADD_REMOVE, kAddText); }
void CGroupApptDialog::OnInvitedFocused() { SetDlgItemText(IDC_GROUP_ADD_REMOVE, kRemoveText); }

void CGroupApptDialog::OnAddOrRemove() {
    CString text;
    GetDlgItemText(IDC_GROUP_ADD_REMOVE, text);
    if (text == kRemoveText)
        RemoveSelectedInvitee();
    else
        AddSelectedMembers();
}

void CGroupApptDialog::AppendSelectedMembers(DWORD lineData) {
    CWaitCursor wait;
    CListBox* members = Members();
    const SHORT workgroup = static_cast<SHORT>(GetDlgItemAs<CComboBox>(IDC_GROUP_WORKGROUPS)->GetCurSel());
    for (int line = 0; line < members->GetCount(); ++line) {
        // GetSel is positive for a selected line, 0 for an unselected one and negative on error.
        if (members->GetSel(line) <= 0) continue;
        CString name;
        members->GetText(line, name);
        // The whole name is compared, ignoring case, and the workgroup is not: a name already
        // invited from another workgroup is skipped. A remote user's line carries a mark after the
        // name, so it does not match.
        if (m_invited.FindStringExact(-1, name) != LB_ERR) continue;
        const int at = m_invited.AddString(name);
        // If the list box refuses the line, the draft gets no entry either, which keeps the two in
        // step.
        if (at < 0) continue;
        m_invited.SetItemData(at, lineData);
        m_draft.Invitees()->InsertAt(at, new SInvitee(name, workgroup, kAttendanceMandatory, 0));
    }
    GetDlgItem(IDC_GROUP_FIND_TIME)->EnableWindow(TRUE);
}

// The entry is looked up before anything is removed, then dropped from both lists at the same
// index. It is not deleted, so the caller takes it over.
SInvitee* CGroupApptDialog::TakeSelectedInvitee() {
    const int line = m_invited.GetCurSel();
    SInvitee* invitee = InviteeAt(line);
    if (!invitee) return nullptr;
    m_invited.DeleteString(static_cast<UINT>(line));
    m_draft.Invitees()->RemoveAt(line);
    if (m_invited.GetCount() == 0) GetDlgItem(IDC_GROUP_FIND_TIME)->EnableWindow(FALSE);
    return invitee;
}

void CGroupApptDialog::OnInvitedSelected() {
    const SInvitee* invitee = InviteeAt(m_invited.GetCurSel());
    if (!invitee) return;
    // The button range relies on the two ids being consecutive, 1060 and 1061. Any attendance
    // other than mandatory shows as optional.
    CheckRadioButton(IDC_GROUP_MANDATORY, IDC_GROUP_OPTIONAL,
                     invitee->attendance != kAttendanceMandatory ? IDC_GROUP_OPTIONAL : IDC_GROUP_MANDATORY);
}

void CGroupApptDialog::OnAttendance() {
    SInvitee* invitee = InviteeAt(m_invited.GetCurSel());
    if (!invitee) return;
    invitee->attendance = IsDlgButtonChecked(IDC_GROUP_MANDATORY) ? kAttendanceMandatory : 1;
}

// The Notes dialog takes over the block it is given: it gets a copy, so that Cancel keeps the
// notes the draft holds.
void CGroupApptDialog::OnNotes() {
    CNotesDlg notes(this, CopyGlobalBlock(m_draft.Notes(), m_draft.NotesLength()), m_draft.NotesLength(), FALSE);
    if (notes.DoModal() != IDOK) return;
    m_draft.SetNotes(notes.GetNotesCopy(), notes.GetTextLength());
}

// Whatever remote users the dialog lists when it closes join the invited list, marked as remote.
void CGroupApptDialog::OnRemoteUsers() { AppendRemoteInvitees(this, m_invited, *m_draft.Invitees()); }
