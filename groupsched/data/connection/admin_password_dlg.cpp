#include "groupsched/data/connection/admin_password_dlg.h"

#include "groupsched/data/connection/connection_box.h"
#include "groupsched/data/connection/connection_resources.h"
#include "groupsched/data/connection/connection_texts.h"
#include "groupsched/data/settings/ignore_case.h"

BEGIN_MESSAGE_MAP(CAdminPasswordDlg, CDialog)
    ON_BN_CLICKED(IDC_CONNECTION_HELP, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CAdminPasswordDlg::CAdminPasswordDlg(CWnd* pParent) : CDialog(IDD_ADMIN_PASSWORD, pParent) { ConnectionResources(); }

BOOL CAdminPasswordDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    SendDlgItemMessage(IDC_ADMIN_PASSWORD, EM_LIMITTEXT, kPasswordLength);
    SendDlgItemMessage(IDC_ADMIN_CONFIRM, EM_LIMITTEXT, kPasswordLength);
    return TRUE;
}

std::string CAdminPasswordDlg::FieldText(int id) const {
    char text[kPasswordLength + 1] = {};
    ::GetDlgItemText(m_hWnd, id, text, sizeof text);
    return text;
}

void CAdminPasswordDlg::OnOK() {
    std::string password = FieldText(IDC_ADMIN_PASSWORD);
    if (!EqualIgnoringCase(password, FieldText(IDC_ADMIN_CONFIRM))) {
        teamcal::ConnectionBox(m_hWnd, teamcal::kConfirmationDiffersString.text, MB_OK | MB_ICONEXCLAMATION,
                               teamcal::kPasswordValidationErrorString.text);
        return;
    }
    m_password = password;
    EndDialog(IDOK);
}

void CAdminPasswordDlg::OnHelp() { ::WinHelp(m_hWnd, kConnectionHelpFile, HELP_CONTEXT, kAdminPasswordHelpContext); }

void CAdminPasswordDlg::OnDestroy() {
    ::WinHelp(m_hWnd, kConnectionHelpFile, HELP_QUIT, 0);
    CDialog::OnDestroy();
}
