#include "mailsvc/mail_services_dlg.h"

#include <cstring>

#include "mailsvc/email.h"
#include "mailsvc/email_ids.h"
#include "mailsvc/login_params.h"
#include "mailsvc/secret_text.h"
#include "mailsvc/service_iterator.h"
#include "mailsvc/service_registry.h"

namespace {

constexpr int kServiceNameSize = 128;
constexpr int kFieldSize = 64;

}  // namespace

BEGIN_MESSAGE_MAP(CMailServicesDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_MAIL_SERVICE, OnSelChange)
    ON_BN_CLICKED(IDC_LOG_IN, OnLogIn)
    ON_BN_CLICKED(IDC_DIALOG_HELP, OnHelp)
    ON_COMMAND(ID_CONTEXT_HELP, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CMailServicesDlg::CMailServicesDlg(CWnd* pOwner) : CDialog(IDD_MAIL_SERVICES, pOwner) {}

BOOL CMailServicesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    CComboBox* services = GetDlgItemAs<CComboBox>(IDC_MAIL_SERVICE);
    CServiceIterator it(-1);
    for (CMailService* service = it.FirstRegisteredService(); service; service = it.NextRegisteredService()) {
        char name[kServiceNameSize] = {};
        service->GetServiceName(name, kServiceNameSize);
        const int index = services->AddString(name);
        services->SetItemData(index, static_cast<DWORD_PTR>(service->GetServiceId()));
    }
    services->SetCurSel(0);
    OnSelChange();
    return TRUE;
}

CMailService* CMailServicesDlg::SelectedService() const {
    CComboBox* services = GetDlgItemAs<CComboBox>(IDC_MAIL_SERVICE);
    const int selected = services->GetCurSel();
    return selected == CB_ERR ? nullptr : GetService(static_cast<SHORT>(services->GetItemData(selected)));
}

void CMailServicesDlg::OnSelChange() {
    CComboBox* services = GetDlgItemAs<CComboBox>(IDC_MAIL_SERVICE);
    const int selected = services->GetCurSel();
    char name[kFieldSize] = {};
    char password[kFieldSize] = {};
    SHORT startup = 0;
    if (selected != CB_ERR) {
        GETLOGINPARAMS(static_cast<SHORT>(services->GetItemData(selected)), name, kFieldSize, password, kFieldSize,
                       &startup);
    }
    SetDlgItemText(IDC_LOGIN_NAME, name);
    SetDlgItemText(IDC_LOGIN_PASSWORD, password);
    CheckDlgButton(IDC_LOGIN_AT_STARTUP, startup != 0 ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(IDC_LOG_IN)->EnableWindow(selected != CB_ERR);
    ClearSecret(password);
}

BOOL CMailServicesDlg::ReadName(char (&name)[64]) const {
    GetDlgItemText(IDC_LOGIN_NAME, name, kFieldSize);
    if (std::strpbrk(name, "\r\n") == nullptr) return TRUE;
    AfxMessageBox(IDS_LOGIN_NAME_LINE_BREAK, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

BOOL CMailServicesDlg::Save(SHORT serviceId, LPCSTR name, LPCSTR password, SHORT startup) {
    const LoginParamsSave saved = SaveLoginParams(serviceId, name, password, startup);
    if (saved == LoginParamsSave::saved) return TRUE;
    AfxMessageBox(saved == LoginParamsSave::refusedText ? IDS_LOGIN_NAME_LINE_BREAK : IDS_LOGIN_NOT_SAVED,
                  MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

void CMailServicesDlg::OnLogIn() {
    CMailService* service = SelectedService();
    if (service == nullptr) return;
    char name[kFieldSize] = {};
    char password[kFieldSize] = {};
    if (!ReadName(name)) return;
    GetDlgItemText(IDC_LOGIN_PASSWORD, password, kFieldSize);
    const SHORT startup = IsDlgButtonChecked(IDC_LOGIN_AT_STARTUP) == BST_CHECKED ? 1 : 0;
    service->Logoff(m_hWnd);
    UINT text = IDS_LOGIN_REFUSED;
    if (service->Logon(m_hWnd, name, password, MAPI_LOGON_UI)) {
        // The service's own Log In dialog may have changed them: the fields show what is saved.
        SetDlgItemText(IDC_LOGIN_NAME, name);
        SetDlgItemText(IDC_LOGIN_PASSWORD, password);
        text = Save(service->GetServiceId(), name, password, startup) ? IDS_LOGIN_SUCCEEDED : 0;
    }
    ClearSecret(password);
    if (text == 0) return;
    CString shown;
    shown.LoadString(text);
    MessageBox(shown, "Log In", MB_OK | MB_ICONINFORMATION);
}

void CMailServicesDlg::OnOK() {
    CMailService* service = SelectedService();
    if (service != nullptr) {
        char name[kFieldSize] = {};
        char password[kFieldSize] = {};
        if (!ReadName(name)) return;
        GetDlgItemText(IDC_LOGIN_PASSWORD, password, kFieldSize);
        const BOOL saved = Save(service->GetServiceId(), name, password,
                                IsDlgButtonChecked(IDC_LOGIN_AT_STARTUP) == BST_CHECKED ? 1 : 0);
        ClearSecret(password);
        if (!saved) return;
    }
    CDialog::OnOK();
}

void CMailServicesDlg::OnHelp() { ::WinHelp(m_hWnd, kHelpFile, HELP_CONTEXT, kLogInHelpContext); }

void CMailServicesDlg::OnDestroy() {
    ::WinHelp(m_hWnd, kHelpFile, HELP_QUIT, 0);
    CDialog::OnDestroy();
}
