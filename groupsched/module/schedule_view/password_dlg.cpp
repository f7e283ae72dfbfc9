/*
 * Limits the password field when the dialog opens and, on OK, keeps the typed text for the caller
 * to fetch afterwards.
 */
#include "groupsched/module/schedule_view/password_dlg.h"

#include "groupsched/module/schedule_view/schedule_view_resources.h"

CPasswordDlg::CPasswordDlg(CWnd* pParent) : CDialog(IDD_MEMBER_PASSWORD, pParent) { ScheduleViewResources(); }

BOOL CPasswordDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    SendDlgItemMessage(IDC_MEMBER_PASSWORD, EM_LIMITTEXT, kPasswordLength);
    return TRUE;
}

void CPasswordDlg::OnOK() {
    // One more than the field's limit, for the terminating zero.
    char text[kPasswordLength + 1] = {};
    ::GetDlgItemText(m_hWnd, IDC_MEMBER_PASSWORD, text, sizeof text);
    m_password = text;
    EndDialog(IDOK);
}
