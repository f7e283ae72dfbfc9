/*
 * Runs the new-mail dialog, whose result tells NotifyNewMail whether to open the mail window.
 */
#include "mailmodule/timer/new_mail_dlg.h"

#include "afx/message_map.h"
#include "mailmodule/crvmail_ids.h"

BEGIN_MESSAGE_MAP(CNewMailDlg, CDialog)
    ON_BN_CLICKED(IDC_NEW_MAIL_OPEN, OnMail)
END_MESSAGE_MAP()

CNewMailDlg::CNewMailDlg(CWnd* pParent) : CDialog(IDD_NEW_MAIL, pParent) {}

BOOL CNewMailDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

// OK needs no handler, as CDialog ends with IDOK itself.
void CNewMailDlg::OnMail() { EndDialog(IDC_NEW_MAIL_OPEN); }
