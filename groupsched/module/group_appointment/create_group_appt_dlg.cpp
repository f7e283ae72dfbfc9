// The Create Group Appointment dialog: its fields, the picking of members into the invited list,
// each invitee's attendance, the notes, and OK, which saves under the site lock.
#include "groupsched/module/group_appointment/create_group_appt_dlg.h"

#include <string>

#include "afx/message_map.h"
#include "groupsched/core/date_controls.h"
#include "groupsched/core/slot_texts.h"
#include "groupsched/data/connection/connection_texts.h"
#include "groupsched/data/settings/integer_setting.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/state/host_handles.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/group_appointment/find_time_button.h"
#include "groupsched/module/group_appointment/group_appointment_resources.h"
#include "groupsched/module/group_appointment/remote_invitees.h"
#include "groupsched/module/group_appointment/workgroup_member_names.h"
#include "groupsched/module/schedule_view/workgroup_list_box.h"
#include "groupsched/requests/global_block_copy.h"
#include "groupsched/requests/notes_dlg.h"
#include "host/host_controls.h"
#include "host/module_contract.h"

namespace {

constexpr int kDescriptionLimit = 30;
constexpr WPARAM kShortestLength = 1;
constexpr WPARAM kLongestLength = 96;
constexpr int kEightAm = 32;
constexpr int kNameBufferSize = 64;
// What follows a remote user's name in the invited list.

}  // namespace

BEGIN_MESSAGE_MAP(CCreateGroupApptDlg, CTeamcalDialog)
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
    ON_BN_CLICKED(IDC_GROUP_FIND_TIME, OnFindTime)
    ON_BN_CLICKED(IDC_GROUP_REMOTE_USERS, OnRemoteUsers)
END_MESSAGE_MAP()

CCreateGroupApptDlg::CCreateGroupApptDlg(CWorkgroupListBox* workgroupList)
    : CTeamcalDialog(IDD_CREATE_GROUP_APPOINTMENT, workgroupList, kNotesHelpContext), m_workgroupList(workgroupList) {
    GroupAppointmentResources();
}

CListBox* CCreateGroupApptDlg::Members() const { return GetDlgItemAs<CListBox>(IDC_GROUP_MEMBERS); }

SInvitee* CCreateGroupApptDlg::InviteeAt(int line) const {
    const CPtrArray& invitees = *m_draft.Invitees();
    if (line < 0 || line >= invitees.GetSize()) return nullptr;
    return CRequestDraft::InviteeAt(invitees, line);
}

BOOL CCreateGroupApptDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    {
        CWaitCursor wait;
        m_invited.SubclassDlgItem(IDC_GROUP_INVITED, this);
        m_invited.SetItemHeight(0, static_cast<UINT>(m_invited.LineHeight()));
        m_makerAttends = ReadIntegerSetting(kMakerAttendDefault) != 0;

        SendDlgItemMessage(IDC_GROUP_LENGTH, DURM_SETMINIMUM, kShortestLength);
        SendDlgItemMessage(IDC_GROUP_LENGTH, DURM_SETMAXIMUM, kLongestLength);
        CComboBox* times = GetDlgItemAs<CComboBox>(IDC_GROUP_START_TIME);
        for (int slot = 0; slot < kStartTimeItems; ++slot) {
            char item[kSlotTextSize];
            times->AddString(FormatStartTimeItem(slot, item));
        }
        times->SetCurSel(kEightAm);
        SetDateControl(GetHostDate(), GetDlgItem(IDC_GROUP_DATE)->m_hWnd);
        SendDlgItemMessage(IDC_GROUP_DESCRIPTION, EM_LIMITTEXT, kDescriptionLimit);
        CheckDlgButton(IDC_GROUP_INCLUDE_LIST, 0);
        CheckRadioButton(IDC_GROUP_MANDATORY, IDC_GROUP_OPTIONAL, IDC_GROUP_MANDATORY);
        // Remote users are mailed while the user is logged in to the site.
        GetDlgItem(IDC_GROUP_REMOTE_USERS)->EnableWindow(teamcal::IsLoggedIn());

        CComboBox* workgroups = GetDlgItemAs<CComboBox>(IDC_GROUP_WORKGROUPS);
        for (int index = 0; index < GetWorkgroupCount(); ++index) {
            char name[kNameBufferSize] = {};
            GetWorkgroupSetting(index, nullptr, 0, name, sizeof name);
            workgroups->AddString(name);
        }
        if (workgroups->GetCount() > 0) {
            workgroups->SetCurSel(0);
            FillMemberList();
        }
    }
    if (m_closeAtOnce) PostMessage(WM_CLOSE);
    return TRUE;
}

void CCreateGroupApptDlg::OnWorkgroupSelected() { FillMemberList(); }

void CCreateGroupApptDlg::FillMemberList() {
    CListBox* members = Members();
    if (!FillWorkgroupMemberNames(*members, GetDlgItemAs<CComboBox>(IDC_GROUP_WORKGROUPS)->GetCurSel())) {
        m_closeAtOnce = TRUE;
        return;
    }
    if (!m_makerAttends) return;
    const int own = members->FindStringExact(-1, LoginNameText().c_str());
    if (own == LB_ERR) return;
    members->SetSel(own, TRUE);
    AddSelectedMembers();
}

void CCreateGroupApptDlg::OnMembersFocused() { SetDlgItemText(IDC_GROUP_ADD_REMOVE, kAddText); }
void CCreateGroupApptDlg::OnInvitedFocused() { SetDlgItemText(IDC_GROUP_ADD_REMOVE, kRemoveText); }

void CCreateGroupApptDlg::OnAddOrRemove() {
    CString text;
    GetDlgItemText(IDC_GROUP_ADD_REMOVE, text);
    if (text == kRemoveText)
        RemoveSelectedInvitee();
    else
        AddSelectedMembers();
}

void CCreateGroupApptDlg::AddSelectedMembers() {
    CWaitCursor wait;
    CListBox* members = Members();
    const SHORT workgroup = static_cast<SHORT>(GetDlgItemAs<CComboBox>(IDC_GROUP_WORKGROUPS)->GetCurSel());
    CPtrArray& invitees = *m_draft.Invitees();
    for (int line = 0; line < members->GetCount(); ++line) {
        if (members->GetSel(line) <= 0) continue;
        CString name;
        members->GetText(line, name);
        if (m_invited.FindStringExact(-1, name) != LB_ERR) continue;
        const int at = m_invited.AddString(name);
        if (at < 0) continue;
        invitees.InsertAt(at, new SInvitee(name, workgroup, kAttendanceMandatory, 0));
    }
    members->SetSel(-1, FALSE);
    GetDlgItem(IDC_GROUP_FIND_TIME)->EnableWindow(TRUE);
}

void CCreateGroupApptDlg::RemoveSelectedInvitee() {
    const int line = m_invited.GetCurSel();
    SInvitee* invitee = InviteeAt(line);
    if (!invitee) return;
    m_invited.DeleteString(static_cast<UINT>(line));
    m_draft.Invitees()->RemoveAt(line);
    delete invitee;
    if (m_invited.GetCount() == 0) GetDlgItem(IDC_GROUP_FIND_TIME)->EnableWindow(FALSE);
}

void CCreateGroupApptDlg::OnFindTime() { RunFindTime(*this, *m_draft.Invitees(), FALSE); }

void CCreateGroupApptDlg::OnInvitedSelected() {
    const SInvitee* invitee = InviteeAt(m_invited.GetCurSel());
    if (!invitee) return;
    CheckRadioButton(IDC_GROUP_MANDATORY, IDC_GROUP_OPTIONAL,
                     invitee->attendance != kAttendanceMandatory ? IDC_GROUP_OPTIONAL : IDC_GROUP_MANDATORY);
}

void CCreateGroupApptDlg::OnAttendance() {
    SInvitee* invitee = InviteeAt(m_invited.GetCurSel());
    if (!invitee) return;
    invitee->attendance = IsDlgButtonChecked(IDC_GROUP_MANDATORY) ? kAttendanceMandatory : 1;
}

// The Notes dialog takes over the block it is given: it gets a copy, so that Cancel keeps the
// notes this dialog holds.
void CCreateGroupApptDlg::OnNotes() {
    CNotesDlg notes(this, CopyGlobalBlock(m_draft.Notes(), m_draft.NotesLength()), m_draft.NotesLength(), FALSE);
    if (notes.DoModal() != IDOK) return;
    m_draft.SetNotes(notes.GetNotesCopy(), notes.GetTextLength());
}

// Whatever remote users the dialog lists when it closes join the invited list, marked as remote.
void CCreateGroupApptDlg::OnRemoteUsers() { AppendRemoteInvitees(this, m_invited, *m_draft.Invitees()); }

void CCreateGroupApptDlg::OnOK() {
    if (m_invited.GetCount() == 0) {
        MessageBox(GroupAppointmentString(IDS_NO_INVITEES), teamcal::kGroupSchedulingCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!BEGINSITELOCK(TRUE, TRUE, "save workgroup appointment", nullptr)) return;
    const SHORT saved = SaveGroupAppointment();
    ENDSITELOCK();
    if (saved == kNoRequestNumberTaken) {
        MessageBox(teamcal::SiteBusyText("save workgroup appointment").c_str(), teamcal::kGroupSchedulingCaption,
                   MB_OK | MB_ICONSTOP);
        return;
    }
    if (!saved) {
        MessageBox(GroupAppointmentString(IDS_NO_DESCRIPTION), teamcal::kGroupSchedulingCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    MSG waiting;
    while (::PeekMessage(&waiting, HWND(), 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&waiting);
        ::DispatchMessage(&waiting);
    }
    if (teamcal::HasModuleWindow()) ::PostMessage(teamcal::ModuleWindow(), UM_NETWORKUPDATE, 0, 0);
    CDialog::OnOK();
}
