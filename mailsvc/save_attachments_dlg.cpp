#include "mailsvc/save_attachments_dlg.h"

#include "mailsvc/attachment_saving.h"
#include "mailsvc/email_ids.h"
#include "mailsvc/message_texts.h"
#include "mailsvc/read_message_ids.h"

BEGIN_MESSAGE_MAP(CSaveAttachmentsDlg, CFileDialog)
    ON_BN_CLICKED(IDC_SAVE_ONE, OnSaveOne)
    ON_LBN_SELCHANGE(IDC_SAVE_ATTACHMENT_LIST, OnAttachmentChosen)
    ON_EN_CHANGE(IDC_SAVE_ATTACHMENT_NAME, OnNameChanged)
    ON_COMMAND(ID_CONTEXT_HELP, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CSaveAttachmentsDlg::CSaveAttachmentsDlg(const MapiFileDesc* files, ULONG count, CWnd* pParent)
    : CFileDialog(FALSE, nullptr, "*.*",
                  OFN_PATHMUSTEXIST | OFN_ENABLETEMPLATE | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, pParent),
      m_pFiles(files),
      m_nCount(files != nullptr ? count : 0) {
    m_ofn.hInstance = AfxGetResourceHandle();
    m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD_SAVE_ATTACHMENTS);
}

BOOL CSaveAttachmentsDlg::OnInitDialog() {
    const BOOL result = CFileDialog::OnInitDialog();
    CListBox* list = GetDlgItemAs<CListBox>(IDC_SAVE_ATTACHMENT_LIST);
    for (ULONG i = 0; i < m_nCount; ++i) list->AddString(OrEmpty(m_pFiles[i].lpszFileName));
    return result;
}

std::string CSaveAttachmentsDlg::ShownDirectory() const {
    CString directory;
    GetDlgItemText(stc1, directory);
    return directory.str();
}

void CSaveAttachmentsDlg::OnAttachmentChosen() {
    CListBox* list = GetDlgItemAs<CListBox>(IDC_SAVE_ATTACHMENT_LIST);
    CString name;
    if (list->GetCurSel() != LB_ERR) list->GetText(list->GetCurSel(), name);
    SetDlgItemText(IDC_SAVE_ATTACHMENT_NAME, name);
}

void CSaveAttachmentsDlg::OnNameChanged() {
    GetDlgItem(IDC_SAVE_ONE)->EnableWindow(GetDlgItem(IDC_SAVE_ATTACHMENT_NAME)->GetWindowTextLength() > 0);
}

void CSaveAttachmentsDlg::OnSaveOne() {
    const int selected = GetDlgItemAs<CListBox>(IDC_SAVE_ATTACHMENT_LIST)->GetCurSel();
    if (selected == LB_ERR || static_cast<ULONG>(selected) >= m_nCount) return;
    CString name;
    GetDlgItemText(IDC_SAVE_ATTACHMENT_NAME, name);
    {
        CWaitCursor wait;
        SaveAttachment(OrEmpty(m_pFiles[selected].lpszPathName), name.str(), ShownDirectory(), this);
    }
    // The common dialog lists the directory again, with the file just saved.
    HWND directories = ::GetDlgItem(m_hWnd, lst2);
    SendMessage(WM_COMMAND, lst2, MAKELPARAM(HandleWord(directories), LBN_DBLCLK));
}

void CSaveAttachmentsDlg::OnOK() {
    CWaitCursor wait;
    const std::string directory = ShownDirectory();
    for (ULONG i = 0; i < m_nCount; ++i) {
        if (!SaveAttachment(OrEmpty(m_pFiles[i].lpszPathName), OrEmpty(m_pFiles[i].lpszFileName), directory, this)) {
            return;
        }
    }
    EndDialog(IDOK);
}

void CSaveAttachmentsDlg::OnHelp() { ::WinHelp(m_hWnd, kHelpFile, HELP_CONTEXT, kSaveAttachmentsHelpContext); }

void CSaveAttachmentsDlg::OnDestroy() {
    ::WinHelp(m_hWnd, kHelpFile, HELP_QUIT, 0);
    CFileDialog::OnDestroy();
}
