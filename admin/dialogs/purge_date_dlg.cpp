#include "admin/dialogs/purge_date_dlg.h"

#include "admin/dialogs/admin_dialog_resources.h"

CPurgeDateDlg::CPurgeDateDlg(CWnd* pParent, char* date, int size)
    : CAdminDialog(IDD_PURGE_DATE, pParent, kPurgeDateHelpContext), m_date(date), m_size(size) {}

BOOL CPurgeDateDlg::OnInitDialog() {
    CAdminDialog::OnInitDialog();
    SetFieldText(IDC_PURGE_DATE, m_date);
    return TRUE;
}

void CPurgeDateDlg::OnOK() {
    if (GetDlgItem(IDC_PURGE_DATE)) ::GetDlgItemText(m_hWnd, IDC_PURGE_DATE, m_date, m_size);
    EndDialog(IDOK);
}
