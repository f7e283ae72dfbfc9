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
#include "groupsched/module/schedule_view/workgroup_list_box.h"
#include "host/host_controls.h"
#include "host/module_contract.h"

namespace {

constexpr int kDescriptionLimit = 30;
constexpr WPARAM kShortestLength = 1;
constexpr WPARAM kLongestLength = 96;
// Used as an index into the start time box, which is filled in slot order: 8 hours at four slots
// an hour give 32.
constexpr int kEightAm = 32;
constexpr int kNameBufferSize = 64;
// What follows a remote user's name in the invited list.

}  // namespace

// Find Time is handled here; messages without an entry go on to the map of CGroupApptDialog.
BEGIN_MESSAGE_MAP(CCreateGroupApptDlg, CGroupApptDialog)
    ON_BN_CLICKED(IDC_GROUP_FIND_TIME, OnFindTime)
END_MESSAGE_MAP()

// The draft only keeps the request's address here; the record is filled at the save.
CCreateGroupApptDlg::CCreateGroupApptDlg(CWorkgroupListBox* workgroupList)
    : CGroupApptDialog(IDD_CREATE_GROUP_APPOINTMENT, workgroupList, &m_request, this), m_workgroupList(workgroupList) {}

BOOL CCreateGroupApptDlg::OnInitDialog() {
    // The base call comes first, since it prepares the dialog's controls for the code below.
    CDialog::OnInitDialog();
    CenterWindow();
    {
        // The block ends the wait cursor before the function returns.
        CWaitCursor wait;
        // The list must be attached to its control before its line height is asked for and set.
        m_invited.SubclassDlgItem(IDC_GROUP_INVITED, this);
        m_invited.SetItemHeight(0, static_cast<UINT>(m_invited.LineHeight()));
        // Must be read before FillMemberList runs below, which decides by it whether to invite the
        // organiser.
        m_makerAttends = ReadIntegerSetting(kMakerAttendDefault) != 0;

        SendDlgItemMessage(IDC_GROUP_LENGTH, DURM_SETMINIMUM, kShortestLength);
        SendDlgItemMessage(IDC_GROUP_LENGTH, DURM_SETMAXIMUM, kLongestLength);
        CComboBox* times = GetDlgItemAs<CComboBox>(IDC_GROUP_START_TIME);
        // Items go in by slot number, so a selection index can serve as the slot.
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
            // Zeroed so that the name is a terminated string even if the call writes nothing.
            char name[kNameBufferSize] = {};
            GetWorkgroupSetting(index, nullptr, 0, name, sizeof name);
            workgroups->AddString(name);
        }
        if (workgroups->GetCount() > 0) {
            workgroups->SetCurSel(0);
            // Setting the selection from code sends no change notice, so the members have to be
            // filled in by hand.
            FillMemberList();
        }
    }
    // Posted, not sent, so the dialog finishes starting up before it handles the close.
    if (m_closeAtOnce) PostMessage(WM_CLOSE);
    return TRUE;
}

// Wherever the base fills the member list, the organiser is picked and invited too if he attends
// and is in that workgroup. Not finding him still counts as success.
bool CCreateGroupApptDlg::FillMemberList() {
    if (!CGroupApptDialog::FillMemberList()) return false;
    if (!m_makerAttends) return true;
    CListBox* members = Members();
    // An exact search over the whole list, so a longer name that merely begins with the login name
    // is not taken.
    const int own = members->FindStringExact(-1, LoginNameText().c_str());
    if (own == LB_ERR) return true;
    members->SetSel(own, TRUE);
    AddSelectedMembers();
    return true;
}

void CCreateGroupApptDlg::AddSelectedMembers() {
    AppendSelectedMembers(0);
    // Index -1 clears the selection of the whole list, so a later add does not pick up the same
    // members again.
    Members()->SetSel(-1, FALSE);
}

// The taken invitee belongs to the caller. Nothing has been sent for him yet, so he is simply
// deleted, and a null result does no harm.
void CCreateGroupApptDlg::RemoveSelectedInvitee() { delete TakeSelectedInvitee(); }

void CCreateGroupApptDlg::OnFindTime() { RunFindTime(*this, *m_draft.Invitees(), FALSE); }

void CCreateGroupApptDlg::OnOK() {
    // An empty list is refused before the lock is asked for.
    if (m_invited.GetCount() == 0) {
        MessageBox(GroupAppointmentString(IDS_NO_INVITEES), teamcal::kGroupSchedulingCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Without the lock the dialog stays open with its fields as they are.
    if (!BEGINSITELOCK(TRUE, TRUE, "save workgroup appointment", nullptr)) return;
    const SHORT saved = SaveGroupAppointment();
    // The lock is given back before any of the boxes below, so others in the site do not wait
    // until the user answers.
    ENDSITELOCK();
    // This test must come before the one for 0: the value is -1, which counts as true and would
    // pass for a successful save.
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
    // Handles the messages already waiting for this thread's windows before the update is posted
    // and the dialog closes.
    while (::PeekMessage(&waiting, HWND(), 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&waiting);
        ::DispatchMessage(&waiting);
    }
    // Posting lets the dialog close without waiting for the module window to handle the update.
    if (teamcal::HasModuleWindow()) ::PostMessage(teamcal::ModuleWindow(), UM_NETWORKUPDATE, 0, 0);
    CDialog::OnOK();
}
