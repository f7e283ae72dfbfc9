#include "admin/dialogs/change_admin_password_dlg.h"

#include <string>

#include "admin/dialogs/admin_boxes.h"
#include "admin/dialogs/admin_dialog_resources.h"

namespace {

constexpr int kFields[] = {IDC_OLD_ADMIN_PASSWORD, IDC_NEW_ADMIN_PASSWORD, IDC_CONFIRM_NEW_PASSWORD};
constexpr char kOldPasswordDiffers[] =
    "The Old Password doesn't match the password for the\n\rcurrent workgroup directory.";
constexpr char kCaption[] = "Change Administrator Password";

}  // namespace

CChangeAdminPasswordDlg::CChangeAdminPasswordDlg(CWnd* pParent, CWorkgroupDoc* pDoc)
    : CAdminDialog(IDD_CHANGE_ADMIN_PASSWORD, pParent, kChangeAdminPasswordHelpContext), m_pDoc(pDoc) {}

BOOL CChangeAdminPasswordDlg::OnInitDialog() {
    CAdminDialog::OnInitDialog();
    CEdit* edit = m_edits;
    for (int id : kFields) {
        edit->SubclassDlgItem(id, this);
        edit->LimitText(kPasswordLength);
        ++edit;
    }
    return TRUE;
}

void CChangeAdminPasswordDlg::OnOK() {
    std::string oldPassword = FieldText(IDC_OLD_ADMIN_PASSWORD, kPasswordLength);
    std::string newPassword = FieldText(IDC_NEW_ADMIN_PASSWORD, kPasswordLength);
    if (m_pDoc->HasAdminPassword() && !m_pDoc->CheckAdminPassword(oldPassword.c_str())) {
        WarnBox(m_hWnd, kOldPasswordDiffers, kPasswordValidationCaption);
        return;
    }
    if (newPassword != FieldText(IDC_CONFIRM_NEW_PASSWORD, kPasswordLength)) {
        WarnBox(m_hWnd, kConfirmationDiffersText, kPasswordValidationCaption);
        return;
    }
    if (!m_pDoc->SetAdminPassword(oldPassword.c_str(), newPassword.c_str())) {
        StopBox(m_hWnd, kSiteFilesFailedText, kCaption);
        return;
    }
    EndDialog(IDOK);
}
