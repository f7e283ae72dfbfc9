// CChangePasswordDlg: Change User Password (template 166). It checks the old password against the
// member's log-in verifier (letter case ignored) and wants the new one typed twice alike (letter
// case counted); on OK it keeps the new password.
#pragma once

#include <string>

#include "groupsched/data/dialogs/teamcal_dialog.h"
#include "groupsched/data/records/wg_member.h"

#pragma GCC visibility push(hidden)

class CChangePasswordDlg : public CTeamcalDialog {
public:
    // The member whose log-in password is changed; it must outlive the dialog.
    CChangePasswordDlg(const WGMEMBER& member, CWnd* pParent);
    ~CChangePasswordDlg() override;

    // After OK: the new password.
    const std::string& GetNewPassword() const { return m_newPassword; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    std::string PasswordText(int id) const;
    // The exclamation beep and box with the string; the field gets the focus, its text selected.
    void Refuse(UINT stringId, int field);

    const WGMEMBER& m_member;
    std::string m_newPassword;
};

#pragma GCC visibility pop
