#include "mailsvc/sending_message_dlg.h"

#include "mailsvc/compose_ids.h"

CSendingMessageDlg::CSendingMessageDlg(CWnd* pParent) { Create(IDD_SENDING_MESSAGE, pParent); }

CSendingMessageDlg::~CSendingMessageDlg() {
    if (m_hWnd) DestroyWindow();
}

BOOL CSendingMessageDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}
