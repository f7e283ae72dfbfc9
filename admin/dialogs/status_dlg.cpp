/*
 * Keeps a message line and a meter current for a derived dialog whose work does not return to the
 * message loop. OnOK and OnCancel are empty, which leaves the call of EndDialog to the derived
 * class.
 */
#include "admin/dialogs/status_dlg.h"

#include "admin/dialogs/admin_dialog_resources.h"

CStatusDlg::CStatusDlg(CWnd* pParent, DWORD helpContext) : CAdminDialog(IDD_STATUS, pParent, helpContext) {}

BOOL CStatusDlg::OnInitDialog() {
    CAdminDialog::OnInitDialog();
    m_meter.SubclassDlgItem(IDC_STATUS_METER, this);
    return TRUE;
}

void CStatusDlg::OnOK() {}

void CStatusDlg::OnCancel() {}

void CStatusDlg::SetProgress(int position) { m_meter.SetPosition(position); }

void CStatusDlg::ShowMessage(const char* text) {
    SetFieldText(IDC_STATUS_MESSAGE, text);
    // Painted at once, since work that holds the thread lets no paint message through.
    if (CWnd* line = GetDlgItem(IDC_STATUS_MESSAGE)) line->UpdateWindow();
}

void CStatusDlg::ShowMessage(UINT stringId) {
    char text[128] = "";
    ::LoadString(AdminDialogResources(), stringId, text, sizeof text);
    ShowMessage(text);
}
