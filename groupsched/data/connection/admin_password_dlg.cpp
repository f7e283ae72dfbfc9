/*
 * Runs the dialog that asks for a new administrator password twice. OnOK ends it only when both
 * fields agree; the password is then kept for GetPassword.
 */
#include "groupsched/data/connection/admin_password_dlg.h"

#include "groupsched/data/connection/connection_box.h"
#include "groupsched/data/connection/connection_resources.h"
#include "groupsched/data/connection/connection_texts.h"
#include "groupsched/data/settings/ignore_case.h"

BEGIN_MESSAGE_MAP(CAdminPasswordDlg, CTeamcalDialog)
END_MESSAGE_MAP()

CAdminPasswordDlg::CAdminPasswordDlg(CWnd* pParent)
    : CTeamcalDialog(IDD_ADMIN_PASSWORD, pParent, kAdminPasswordHelpContext) {
    // The result is not needed; the call ties the dialog to the module that holds its template.
    ConnectionResources();
}

BOOL CAdminPasswordDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    // The same limit is used when the fields are read, so no typed character is cut off.
    SendDlgItemMessage(IDC_ADMIN_PASSWORD, EM_LIMITTEXT, kPasswordLength);
    SendDlgItemMessage(IDC_ADMIN_CONFIRM, EM_LIMITTEXT, kPasswordLength);
    return TRUE;
}

void CAdminPasswordDlg::OnOK() {
    std::string password = ItemText(IDC_ADMIN_PASSWORD, kPasswordLength);
    if (!EqualIgnoringCase(password, ItemText(IDC_ADMIN_CONFIRM, kPasswordLength))) {
        teamcal::ConnectionBox(m_hWnd, teamcal::kConfirmationDiffersString.text, MB_OK | MB_ICONEXCLAMATION,
                               teamcal::kPasswordValidationErrorString.text);
        return;
    }
    // The first field's spelling is kept: "Abc" confirmed by "ABC" gives "Abc".
    m_password = password;
    EndDialog(IDOK);
}
