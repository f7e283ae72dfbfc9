#include "mailsvc/select_recipient_dlg.h"

#include "mailsvc/email_ids.h"

BEGIN_MESSAGE_MAP(CSelectRecipientDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_RECIPIENT_LIST, OnSelChange)
    ON_LBN_DBLCLK(IDC_RECIPIENT_LIST, OnOK)
    ON_BN_CLICKED(IDC_DIALOG_HELP, OnHelp)
    ON_COMMAND(ID_CONTEXT_HELP, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CSelectRecipientDlg::CSelectRecipientDlg(const std::vector<MapiRecipDesc*>& candidates, CWnd* pOwner)
    : CDialog(IDD_SELECT_RECIPIENT, pOwner), m_candidates(candidates) {}

CListBox* CSelectRecipientDlg::Names() const { return GetDlgItemAs<CListBox>(IDC_RECIPIENT_LIST); }

BOOL CSelectRecipientDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    for (const MapiRecipDesc* candidate : m_candidates) {
        Names()->AddString(candidate->lpszName != nullptr ? candidate->lpszName : "");
    }
    return TRUE;
}

void CSelectRecipientDlg::OnSelChange() { GetDlgItem(IDOK)->EnableWindow(Names()->GetCurSel() != LB_ERR); }

void CSelectRecipientDlg::OnOK() {
    const int selected = Names()->GetCurSel();
    if (selected == LB_ERR) {
        EndDialog(IDCANCEL);
        return;
    }
    m_nChosen = static_cast<SHORT>(selected);
    CDialog::OnOK();
}

void CSelectRecipientDlg::OnHelp() { ::WinHelp(m_hWnd, kHelpFile, HELP_CONTEXT, kSelectRecipientHelpContext); }

void CSelectRecipientDlg::OnDestroy() {
    ::WinHelp(m_hWnd, kHelpFile, HELP_QUIT, 0);
    CDialog::OnDestroy();
}
