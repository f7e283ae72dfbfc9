// The Select Service dialog: the logged-on services in id order, the last choice preselected.
#include "mailsvc/select_service_dlg.h"

#include "mailsvc/email_ids.h"
#include "mailsvc/email_ini.h"
#include "mailsvc/service_iterator.h"

namespace {

constexpr int kServiceNameSize = 256;

}  // namespace

BEGIN_MESSAGE_MAP(CSelectServiceDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_SERVICE_LIST, OnSelChange)
    ON_LBN_DBLCLK(IDC_SERVICE_LIST, OnOK)
    ON_BN_CLICKED(IDC_SELECT_SERVICE_HELP, OnHelp)
    ON_COMMAND(ID_CONTEXT_HELP, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CSelectServiceDlg::CSelectServiceDlg(CWnd* pParent) : CDialog(IDD_SELECT_SERVICE, pParent) {}

CListBox* CSelectServiceDlg::ServiceList() const { return GetDlgItemAs<CListBox>(IDC_SERVICE_LIST); }

BOOL CSelectServiceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    const SHORT defaultService = static_cast<SHORT>(
        GetPrivateProfileInt(kDefaultSection, kDefaultServiceKey, -1, EmailIniPath().c_str()));
    CListBox* list = ServiceList();
    CServiceIterator it(-1);
    for (CMailService* service = it.FirstLoggedOnService(); service; service = it.NextLoggedOnService()) {
        char name[kServiceNameSize] = {};
        service->GetServiceName(name, kServiceNameSize);
        const int index = list->AddString(name);
        list->SetItemData(index, static_cast<DWORD_PTR>(service->GetServiceId()));
        if (service->GetServiceId() == defaultService) list->SetCurSel(index);
    }
    if (list->GetCurSel() == LB_ERR) list->SetCurSel(0);
    GetDlgItem(IDOK)->EnableWindow(list->GetCount() > 0);
    return TRUE;
}

void CSelectServiceDlg::OnSelChange() { GetDlgItem(IDOK)->EnableWindow(ServiceList()->GetCurSel() != LB_ERR); }

void CSelectServiceDlg::OnOK() {
    const int selected = ServiceList()->GetCurSel();
    if (selected != LB_ERR) {
        m_nServiceId = static_cast<SHORT>(ServiceList()->GetItemData(selected));
        char text[8];
        wsprintf(text, "%d", m_nServiceId);
        WriteEmailIni(kDefaultSection, kDefaultServiceKey, text);
    }
    CDialog::OnOK();
}

void CSelectServiceDlg::OnHelp() { ::WinHelp(m_hWnd, kHelpFile, HELP_CONTEXT, kSelectServiceHelpContext); }

void CSelectServiceDlg::OnDestroy() {
    ::WinHelp(m_hWnd, kHelpFile, HELP_QUIT, 0);
    CDialog::OnDestroy();
}
