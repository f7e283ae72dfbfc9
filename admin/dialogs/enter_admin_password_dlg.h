// CEnterAdminPasswordDlg: Administrator Password (template 106), asked when a site is opened. The
// field turns letters into capitals; OK copies what was typed into the caller's buffer. The caller
// checks it (CWorkgroupDoc::CheckAdminPassword).
//
// To open it: char password[16];
//     CEnterAdminPasswordDlg dlg(this, password); if (dlg.DoModal() == IDOK) ... check password.
#pragma once

#include "admin/dialogs/admin_dialog.h"

class CEnterAdminPasswordDlg : public CAdminDialog {
public:
    // password: a 16-byte buffer, the typed text after IDOK.
    CEnterAdminPasswordDlg(CWnd* pParent, char* password);

    static constexpr int kPasswordLength = 15;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    char* m_password;
    CEdit m_passwordEdit;
};
