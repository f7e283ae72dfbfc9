// CAdminPasswordDlg: Create Administrator Password, a password and its confirmation, which must
// agree (case ignored) before OK ends the dialog.
#pragma once

#include <string>

#include "groupsched/data/dialogs/teamcal_dialog.h"

#pragma GCC visibility push(hidden)

class CAdminPasswordDlg : public CTeamcalDialog {
public:
    // The most characters each field takes.
    static constexpr int kPasswordLength = 15;

    explicit CAdminPasswordDlg(CWnd* pParent);

    // After OK: the password typed.
    const std::string& GetPassword() const { return m_password; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    std::string m_password;
};

#pragma GCC visibility pop
