/*
 * Runs one round of the log-in dialog over the caller's two buffers: they fill the fields at
 * opening and take the typed text back at OK. Because the texts live outside the dialog, the
 * caller can run the same object again and the fields show the last entries. The flags decide
 * whether the name can be edited and which field gets the focus.
 */
#include "groupsched/data/connection/login_dlg.h"

#include "groupsched/data/connection/connection_resources.h"
#include "groupsched/data/settings/integer_setting.h"

namespace {

// Posted at opening: the focus goes to its field once the dialog is shown, since activating
// the dialog gives it to the first field.
constexpr UINT kPlaceFocusMessage = WM_USER + 0x100;

}  // namespace

BEGIN_MESSAGE_MAP(CLoginDlg, CTeamcalDialog)
    ON_EN_CHANGE(IDC_LOGIN_NAME, OnNameChange)
    ON_MESSAGE(kPlaceFocusMessage, OnPlaceFocus)
END_MESSAGE_MAP()

CLoginDlg::CLoginDlg(CWnd* pParent, char* name, int nameSize, char* password, int passwordSize, UINT flags)
    : CTeamcalDialog(IDD_LOGIN, pParent, kLoginHelpContext),
      m_name(name),
      m_nameSize(nameSize),
      m_password(password),
      m_passwordSize(passwordSize),
      m_flags(flags) {
    ConnectionResources();
}

BOOL CLoginDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    // The limit leaves room for the terminating zero: a 32-byte name buffer takes 31 characters.
    SendDlgItemMessage(IDC_LOGIN_NAME, EM_LIMITTEXT, static_cast<WPARAM>(m_nameSize - 1));
    SendDlgItemMessage(IDC_LOGIN_PASSWORD, EM_LIMITTEXT, static_cast<WPARAM>(m_passwordSize - 1));
    SetDlgItemText(IDC_LOGIN_NAME, m_name);
    SetDlgItemText(IDC_LOGIN_PASSWORD, m_password);
    bool nameReadOnly = (m_flags & kNameReadOnly) != 0;
    SendDlgItemMessage(IDC_LOGIN_NAME, EM_SETREADONLY, nameReadOnly);
    CheckDlgButton(IDC_LOGIN_SAVE_PASSWORD, ReadIntegerSetting(kDefaultSavePassword) ? BST_CHECKED : BST_UNCHECKED);
    // Sets the buttons for the name just filled in; with an empty one OK starts disabled.
    OnNameChange();
    PostMessage(kPlaceFocusMessage);
    // FALSE tells the dialog manager that it must not set the default focus itself.
    return FALSE;
}

LRESULT CLoginDlg::OnPlaceFocus(WPARAM, LPARAM) {
    int field = (m_flags & kNameReadOnly) ? IDC_LOGIN_PASSWORD : IDC_LOGIN_NAME;
    ::SetFocus(::GetDlgItem(m_hWnd, field));
    // 0 to -1 selects the whole text, so typing replaces it.
    SendDlgItemMessage(field, EM_SETSEL, 0, -1);
    return 0;
}

void CLoginDlg::OnNameChange() {
    BOOL hasName = ::GetWindowTextLength(::GetDlgItem(m_hWnd, IDC_LOGIN_NAME)) > 0;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), hasName);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_LOGIN_SAVE_PASSWORD), hasName);
}

void CLoginDlg::OnOK() {
    GetDlgItemText(IDC_LOGIN_NAME, m_name, m_nameSize);
    GetDlgItemText(IDC_LOGIN_PASSWORD, m_password, m_passwordSize);
    m_savePassword = IsDlgButtonChecked(IDC_LOGIN_SAVE_PASSWORD) == BST_CHECKED;
    // Stored before the caller checks the password, so a dialog reopened after a failed try shows
    // the same tick.
    WriteIntegerSetting(kDefaultSavePassword, m_savePassword);
    EndDialog(IDOK);
}
