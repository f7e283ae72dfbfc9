// The request view dialog: the request's fields, its notes and invitee list from the site notes
// file (held, and freed, by the dialog), and the buttons that end it or show the texts.
#include "groupsched/requests/request_view_dlg.h"


#include "groupsched/core/date_controls.h"
#include "groupsched/core/dialog_helpers.h"
#include "groupsched/core/slot_texts.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/requests/global_block_copy.h"
#include "groupsched/requests/notes_dlg.h"
#include "groupsched/requests/request_view_resources.h"
#include "host/host_controls.h"

namespace {

constexpr int kDescriptionLimit = 31;
constexpr WPARAM kLongestLength = 96;

}  // namespace

BEGIN_MESSAGE_MAP(CRequestViewDlg, CTeamcalDialog)
    ON_BN_CLICKED(IDC_REQUEST_CONFIRM, OnConfirm)
    ON_BN_CLICKED(IDC_REQUEST_REJECT, OnReject)
    ON_BN_CLICKED(IDC_REQUEST_VIEW_NOTES, OnViewNotes)
    ON_BN_CLICKED(IDC_REQUEST_VIEW_INVITEES, OnViewInvitees)
END_MESSAGE_MAP()

CRequestViewDlg::CRequestViewDlg(short workgroupIndex, WGREQUEST* request, short templateId, CWnd* parent)
    : CTeamcalDialog(static_cast<UINT>(templateId), parent, kRequestViewHelpContext),
      m_pRequest(request),
      m_workgroupIndex(workgroupIndex),
      m_memos(ReadRequestMemos(workgroupIndex, *request)) {
    RequestViewResources();
}

BOOL CRequestViewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const WGAPPOINTMENT& appointment = m_pRequest->appointment;
    SendDlgItemMessage(IDC_REQUEST_DESCRIPTION, EM_LIMITTEXT, kDescriptionLimit);
    SetItemText(IDC_REQUEST_DESCRIPTION, FieldText(appointment.description));
    SetItemText(IDC_REQUEST_MAKER, FieldText(m_pRequest->maker));

    CComboBox* times = GetDlgItemAs<CComboBox>(IDC_REQUEST_TIME);
    for (int slot = 0; slot < kStartTimeItems; ++slot) {
        char item[kSlotTextSize];
        times->AddString(FormatStartTimeItem(slot, item));
    }
    times->SetCurSel(appointment.startSlot);

    SendDlgItemMessage(IDC_REQUEST_LENGTH, DURM_SETMAXIMUM, kLongestLength);
    SendDlgItemMessage(IDC_REQUEST_LENGTH, DURM_SETVALUE, static_cast<WPARAM>(appointment.length));
    SetDlgItemText(IDC_REQUEST_ATTENDANCE, m_pRequest->attendance != kAttendanceMandatory ? "OPTIONAL" : "MANDATORY");
    EnableDialogItem(m_hWnd, IDC_REQUEST_VIEW_NOTES, m_memos.notes ? TRUE : FALSE);
    EnableDialogItem(m_hWnd, IDC_REQUEST_VIEW_INVITEES, m_memos.invitees ? TRUE : FALSE);
    SetDateControl(appointment.date, GetDlgItem(IDC_REQUEST_DATE)->m_hWnd);
    CenterWindow();
    return TRUE;
}

void CRequestViewDlg::OnConfirm() { EndDialog(IDC_REQUEST_CONFIRM); }
void CRequestViewDlg::OnReject() { EndDialog(IDC_REQUEST_REJECT); }
void CRequestViewDlg::OnViewNotes() { ShowText(m_memos.notes); }
void CRequestViewDlg::OnViewInvitees() { ShowText(m_memos.invitees); }

// The Notes dialog takes over the block it is given, so it gets a copy: this dialog keeps its own.
void CRequestViewDlg::ShowText(const MemoBlock& text) {
    if (!text) return;
    CNotesDlg notes(this, CopyGlobalBlock(text.Block(), text.Length()), text.Length(), TRUE);
    notes.DoModal();
}
