// The Edit Group Appointment dialog: the sent request and its invitees as loaded from the site,
// the picking of members in and out, attendance, notes, Find Time, and OK, which asks before it
// sends the change under the site lock.
#include "groupsched/module/group_appointment/edit_group_appt_dlg.h"

#include <string>

#include "afx/message_map.h"
#include "groupsched/core/date_controls.h"
#include "groupsched/core/slot_texts.h"
#include "groupsched/data/connection/connection_texts.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/group_appointment/find_time_button.h"
#include "groupsched/module/group_appointment/group_appointment_resources.h"
#include "groupsched/requests/load_request_invitees.h"
#include "groupsched/requests/send_request.h"
#include "host/host_controls.h"

namespace {

constexpr int kDescriptionLimit = 30;
constexpr WPARAM kLongestLength = 96;
constexpr char kSaveRequestOperation[] = "save request";

}  // namespace

// Adds the Find Time button to what CGroupApptDialog handles already.
BEGIN_MESSAGE_MAP(CEditGroupApptDlg, CGroupApptDialog)
    ON_BN_CLICKED(IDC_GROUP_FIND_TIME, OnFindTime)
END_MESSAGE_MAP()

CEditGroupApptDlg::CEditGroupApptDlg(WGREQUEST* request, void* creator, CWnd* parent)
    : CGroupApptDialog(IDD_EDIT_GROUP_APPOINTMENT, parent, request, creator) {}

// Fills the controls from the request held by the draft, then loads the invitees, and last the
// members of the first workgroup. The later steps depend on lists filled by the earlier ones.
BOOL CEditGroupApptDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    {
        CWaitCursor wait;
        const WGREQUEST& request = *m_draft.Request();
        SendDlgItemMessage(IDC_GROUP_DESCRIPTION, EM_LIMITTEXT, kDescriptionLimit);
        // The text limit above restrains typing, not text set from code, so the stored description
        // is cut to 30 characters here as well.
        SetItemText(IDC_GROUP_DESCRIPTION, FieldText(request.appointment.description).substr(0, kDescriptionLimit));
        SetDateControl(request.appointment.date, GetDlgItem(IDC_GROUP_DATE)->m_hWnd);
        CComboBox* times = GetDlgItemAs<CComboBox>(IDC_GROUP_START_TIME);
        for (int slot = 0; slot < kStartTimeItems; ++slot) {
            char item[kSlotTextSize];
            times->AddString(FormatStartTimeItem(slot, item));
        }
        // The items were added in slot order from 0, so the stored slot is also the index: slot 34
        // selects the item at index 34.
        times->SetCurSel(request.appointment.startSlot);
        CheckRadioButton(IDC_GROUP_MANDATORY, IDC_GROUP_OPTIONAL, IDC_GROUP_MANDATORY);
        SendDlgItemMessage(IDC_GROUP_LENGTH, DURM_SETMAXIMUM, kLongestLength);
        SendDlgItemMessage(IDC_GROUP_LENGTH, DURM_SETVALUE, static_cast<WPARAM>(request.appointment.length));

        // The invited list is attached and given its line height before LoadRequestInvitees puts
        // entries into it.
        m_invited.SubclassDlgItem(IDC_GROUP_INVITED, this);
        m_invited.SetItemHeight(0, static_cast<UINT>(m_invited.LineHeight()));
        CheckDlgButton(IDC_GROUP_INCLUDE_LIST, 0);
        GetDlgItem(IDC_GROUP_REMOTE_USERS)->EnableWindow(teamcal::IsLoggedIn());

        CComboBox* workgroups = GetDlgItemAs<CComboBox>(IDC_GROUP_WORKGROUPS);
        // Fills the workgroup box, the invited list and the draft in one call, so the two counts
        // tested below mean nothing before it.
        LoadRequestInvitees(workgroups, &m_invited, &m_draft);
        // Find Time starts disabled when the request came with no invitees.
        GetDlgItem(IDC_GROUP_FIND_TIME)->EnableWindow(m_invited.GetCount() > 0);
        if (workgroups->GetCount() > 0) {
            workgroups->SetCurSel(0);
            // Called directly, since selecting an item from code does not notify the dialog.
            FillMemberList();
        }
    }
    // The close waits in the message queue until initialisation is over.
    if (m_closeAtOnce) PostMessage(WM_CLOSE);
    return TRUE;
}

// Members added during the edit are new invitees: they are sent a new request.
void CEditGroupApptDlg::AddSelectedMembers() { AppendSelectedMembers(kStatusNew); }

// An invitee who has a request in the site is kept among the removed, to be sent a deletion.
void CEditGroupApptDlg::RemoveSelectedInvitee() {
    // From here on this method owns the invitee. Null means that there was none to take.
    SInvitee* invitee = TakeSelectedInvitee();
    if (!invitee) return;
    // Record number 0 means that no request is stored, and someone who is not a member has none to
    // look for; both are deleted. Otherwise ownership passes to the draft's list of removed
    // invitees.
    if (invitee->IsMember() && invitee->member.recordNumber != 0)
        m_draft.RemovedInvitees()->Add(invitee);
    else
        delete invitee;
}

void CEditGroupApptDlg::OnFindTime() { RunFindTime(*this, *m_draft.Invitees(), TRUE); }

// Cancel returns to the dialog, Yes sends the change and then closes, and No closes without
// sending. Yes and No both end in CDialog::OnOK, so the dialog's result does not tell the caller
// which was chosen.
void CEditGroupApptDlg::OnOK() {
    Members()->ResetContent();
    const int answer = MessageBox(GroupAppointmentString(IDS_CONFIRM_CHANGES), teamcal::kConfirmChangesCaption,
                                  MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return;
    if (answer == IDYES) {
        const std::string description = ItemText(IDC_GROUP_DESCRIPTION, kDescriptionLimit);
        // Checked before SendChange, so a missing description never takes the site lock.
        if (description.empty()) {
            MessageBox(GroupAppointmentString(IDS_NO_DESCRIPTION), teamcal::kGroupSchedulingCaption,
                       MB_OK | MB_ICONINFORMATION);
            return;
        }
        // Busy request files (their opener has said so) keep the dialog for another try.
        if (!SendChange(description)) return;
    }
    CDialog::OnOK();
}

// False comes solely from a SendRequest that gave 0, and it keeps the dialog open.
bool CEditGroupApptDlg::SendChange(const std::string& description) {
    // The controls are read before the lock is taken, which keeps the time it is held down to the
    // sending itself.
    const LONG day = ReadDateControl(GetDlgItem(IDC_GROUP_DATE)->m_hWnd);
    // The index is the slot number, as the box was filled; with nothing selected it would be -1.
    const auto slot = static_cast<SHORT>(GetDlgItemAs<CComboBox>(IDC_GROUP_START_TIME)->GetCurSel());
    const auto length = static_cast<SHORT>(SendDlgItemMessage(IDC_GROUP_LENGTH, DURM_GETVALUE, 0, 0));
    const BOOL includeList = IsDlgButtonChecked(IDC_GROUP_INCLUDE_LIST);
    if (!BEGINSITELOCK(TRUE, TRUE, kSaveRequestOperation, nullptr)) return true;
    // Declared outside the block, because the result is needed after the wait cursor and the lock
    // are gone.
    BOOL sent = FALSE;
    {
        CWaitCursor wait;
        // SendRequest takes a pointer to a CString, so the description is copied into a local one
        // that lives until the call returns.
        CString text(description.c_str());
        sent = SendRequest(day, slot, length, includeList, &text, &m_draft);
    }
    // Reached whether or not the sending worked, so a refused request does not leave the site
    // locked.
    ENDSITELOCK();
    return sent != FALSE;
}

// Closes without asking and without calling SendChange, so edits made in the dialog are not sent.
void CEditGroupApptDlg::OnCancel() {
    Members()->ResetContent();
    CDialog::OnCancel();
}
