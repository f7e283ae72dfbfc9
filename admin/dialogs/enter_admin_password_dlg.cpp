#include "admin/dialogs/enter_admin_password_dlg.h"

#include <cstdio>

#include "admin/dialogs/admin_dialog_resources.h"

CEnterAdminPasswordDlg::CEnterAdminPasswordDlg(CWnd* pParent, char* password)
    : CAdminDialog(IDD_ENTER_ADMIN_PASSWORD, pParent, kEnterAdminPasswordHelpContext), m_password(password) {}

BOOL CEnterAdminPasswordDlg::OnInitDialog() {
    CAdminDialog::OnInitDialog();
    m_passwordEdit.SubclassDlgItem(IDC_PASSWORD, this);
    m_passwordEdit.LimitText(kPasswordLength);
    return TRUE;
}

void CEnterAdminPasswordDlg::OnOK() {
    std::snprintf(m_password, kPasswordLength + 1, "%s", FieldText(IDC_PASSWORD, kPasswordLength).c_str());
    EndDialog(IDOK);
}
