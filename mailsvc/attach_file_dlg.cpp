#include "mailsvc/attach_file_dlg.h"

namespace {

constexpr const char* kAttachFilter = "All Files (*.*) | *.* ||";

}  // namespace

CAttachFileDlg::CAttachFileDlg(CWnd* pParent, const std::string& initialDirectory, const std::string& lastFileName)
    : CFileDialog(TRUE, nullptr, "*.*", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kAttachFilter, pParent),
      m_initialDirectory(initialDirectory),
      m_lastFileName(lastFileName) {
    m_ofn.lpstrTitle = "Attach";
    if (!m_initialDirectory.empty()) m_ofn.lpstrInitialDir = m_initialDirectory.c_str();
}

BOOL CAttachFileDlg::OnInitDialog() {
    const BOOL result = CFileDialog::OnInitDialog();
    SetDlgItemText(IDOK, "Attach");
    SetDlgItemText(IDCANCEL, "Close");
    CenterWindow(m_pParentWnd);
    if (!m_lastFileName.empty()) {
        CListBox* files = GetDlgItemAs<CListBox>(lst1);
        const int found = files != nullptr ? files->FindStringExact(-1, m_lastFileName.c_str()) : LB_ERR;
        if (found != LB_ERR) files->SetCurSel(found);
    }
    return result;
}
