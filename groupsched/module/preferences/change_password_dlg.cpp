/*
 * Asks for the old password and, twice, for the new one. OnOK checks the old password first, then
 * that the two new ones agree. A failed check goes through Refuse and leaves the dialog open; when
 * both pass, the new password is kept and the dialog ends with IDOK.
 */
#include "groupsched/module/preferences/change_password_dlg.h"

#include <algorithm>

#include "groupsched/data/connection/saved_login.h"
#include "groupsched/module/preferences/preferences_resources.h"
#include "groupsched/module/schedule_view/password_dlg.h"

namespace {

constexpr int kPasswordFields[] = {IDC_OLD_PASSWORD, IDC_NEW_PASSWORD, IDC_CONFIRM_PASSWORD};

}  // namespace

BEGIN_MESSAGE_MAP(CChangePasswordDlg, CTeamcalDialog)
END_MESSAGE_MAP()

CChangePasswordDlg::CChangePasswordDlg(const WGMEMBER& member, CWnd* pParent)
    : CTeamcalDialog(IDD_CHANGE_PASSWORD, pParent, kChangePasswordHelpContext), m_member(member) {
    PreferencesResources();
}

// Overwrites the kept password. GetNewPassword hands out a reference to it, so a caller must be
// done with that before the dialog goes.
CChangePasswordDlg::~CChangePasswordDlg() { std::fill(m_newPassword.begin(), m_newPassword.end(), '\0'); }

BOOL CChangePasswordDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    for (int id : kPasswordFields) SendDlgItemMessage(id, EM_LIMITTEXT, CPasswordDlg::kPasswordLength);
    return TRUE;
}

std::string CChangePasswordDlg::PasswordText(int id) const { return ItemText(id, CPasswordDlg::kPasswordLength); }

void CChangePasswordDlg::Refuse(UINT stringId, int field) {
    ::MessageBeep(MB_ICONEXCLAMATION);
    ::MessageBox(m_hWnd, PreferencesString(stringId), "CORVAN", MB_OK | MB_ICONEXCLAMATION);
    // The next key typed replaces the selected text, so the user can retype at once.
    HWND edit = ::GetDlgItem(m_hWnd, field);
    ::SetFocus(edit);
    ::SendMessage(edit, EM_SETSEL, 0, -1);
}

void CChangePasswordDlg::OnOK() {
    if (!teamcal::LoginPasswordMatches(m_member, PasswordText(IDC_OLD_PASSWORD).c_str())) {
        Refuse(IDS_OLD_PASSWORD_WRONG, IDC_OLD_PASSWORD);
        return;
    }
    std::string newPassword = PasswordText(IDC_NEW_PASSWORD);
    if (newPassword != PasswordText(IDC_CONFIRM_PASSWORD)) {
        Refuse(IDS_NEW_PASSWORDS_DIFFER, IDC_NEW_PASSWORD);
        return;
    }
    m_newPassword = std::move(newPassword);
    EndDialog(IDOK);
}
