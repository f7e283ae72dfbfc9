/*
 * Asks for a path, a name and a password, starting from the texts the caller passes in. OK moves
 * the fields into the members, and CopyOutLogIn then hands them over, so it is called after
 * DoModal returns IDOK. The password is wiped from the places it passes through before their
 * memory is reused.
 */
#include "mailsvc/vim_login_dlg.h"

#include "mailsvc/email_ids.h"
#include "mailsvc/secret_text.h"

namespace {

// Each field is read up to this many characters.
constexpr int kFieldSize = 256;

// A field gives at most 255 characters, as the buffer also holds the NUL. The buffer is wiped for
// every field because the password is read through it too.
std::string FieldText(CWnd& dialog, int id) {
    char text[kFieldSize] = {};
    dialog.GetDlgItemText(id, text, kFieldSize);
    std::string copy = text;
    ClearSecret(text);
    return copy;
}

}  // namespace

BEGIN_MESSAGE_MAP(CVimLogInDlg, CDialog)
    ON_BN_CLICKED(IDC_DIALOG_HELP, OnHelp)
    ON_COMMAND(ID_CONTEXT_HELP, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CVimLogInDlg::CVimLogInDlg(LPCSTR path, LPCSTR name, LPCSTR password, CWnd* pOwner)
    : CDialog(IDD_VIM_LOG_IN, pOwner),
      m_strPath(path ? path : ""),
      m_strName(name ? name : ""),
      m_strPassword(password ? password : "") {}

CVimLogInDlg::~CVimLogInDlg() { ClearSecret(m_strPassword); }

BOOL CVimLogInDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    SetDlgItemText(IDC_VIM_PATH, m_strPath.c_str());
    SetDlgItemText(IDC_LOGIN_NAME, m_strName.c_str());
    SetDlgItemText(IDC_LOGIN_PASSWORD, m_strPassword.c_str());
    return TRUE;
}

void CVimLogInDlg::OnOK() {
    m_strPath = FieldText(*this, IDC_VIM_PATH);
    m_strName = FieldText(*this, IDC_LOGIN_NAME);
    // The old password is wiped first, since the assignment may release its memory with the
    // characters still in it.
    ClearSecret(m_strPassword);
    m_strPassword = FieldText(*this, IDC_LOGIN_PASSWORD);
    CDialog::OnOK();
}

void CVimLogInDlg::CopyOutLogIn(LPSTR path, int pathSize, LPSTR name, int nameSize, LPSTR password,
                                int passwordSize) const {
    lstrcpyn(path, m_strPath.c_str(), pathSize);
    lstrcpyn(name, m_strName.c_str(), nameSize);
    lstrcpyn(password, m_strPassword.c_str(), passwordSize);
}

void CVimLogInDlg::OnHelp() { ::WinHelp(m_hWnd, kHelpFile, HELP_CONTEXT, kLogInHelpContext); }

void CVimLogInDlg::OnDestroy() {
    ::WinHelp(m_hWnd, kHelpFile, HELP_QUIT, 0);
    CDialog::OnDestroy();
}
