// CFileDialog: the common file dialogs run through the object's hook and message map.
#include "afx/file_dialog.h"

#include <algorithm>
#include <cstring>

#include "afx/globals.h"
#include "afx/message_map.h"
#include "module_state.h"

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

BEGIN_MESSAGE_MAP(CFileDialog, CDialog)
    AFX_WINDOW_ENTRY(WM_INITDIALOG, bv, BOOL (CWnd::*)(), HandleFileDialogInit)
END_MESSAGE_MAP()

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd* pParentWnd)
    : CDialog(static_cast<LPCSTR>(nullptr), pParentWnd), m_bOpenFileDialog(bOpenFileDialog) {
    if (lpszFileName != nullptr) std::strncpy(m_szFileName, lpszFileName, sizeof m_szFileName - 1);
    if (lpszFilter != nullptr) {
        // One more NUL than the '|' give, so that a filter without its closing "||" still ends.
        m_strFilter = std::string(lpszFilter) + '|';
        std::replace(m_strFilter.begin(), m_strFilter.end(), '|', '\0');
    }
    if (lpszDefExt != nullptr) m_strDefExt = lpszDefExt;
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hInstance = AfxGetResourceHandle();
    m_ofn.lpstrFilter = lpszFilter != nullptr ? m_strFilter.c_str() : nullptr;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = sizeof m_szFileName;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
    m_ofn.lpstrDefExt = lpszDefExt != nullptr ? m_strDefExt.c_str() : nullptr;
    m_ofn.Flags = dwFlags;
}

int CFileDialog::DoModal() {
    if (m_hWnd) return IDCANCEL;
    m_ofn.hwndOwner = ParentHandle();
    m_ofn.Flags |= OFN_ENABLEHOOK;
    m_ofn.lpfnHook = &HookProc;
    afx_internal::ModuleState& state = afx_internal::State();
    state.dialogBeingCreated = this;
    BOOL chosen = m_bOpenFileDialog ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn);
    if (state.dialogBeingCreated == this) state.dialogBeingCreated = nullptr;
    return chosen ? IDOK : IDCANCEL;
}

// The first message attaches the dialog to the object (AfxDlgProc); from then on the window's
// messages reach the object through its window procedure, and the hook only passes on the
// common dialog's own notifications.
UINT CALLBACK CFileDialog::HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == FILEOKMSG || message == LBSELCHMSG) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd == nullptr || !pWnd->IsKindOf(RUNTIME_CLASS(CFileDialog))) return FALSE;
        auto* pDlg = static_cast<CFileDialog*>(pWnd);
        if (message == FILEOKMSG) return static_cast<UINT>(pDlg->OnFileNameOK());
        pDlg->OnLBSelChangedNotify(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return FALSE;
    }
    BOOL handled = AfxDlgProc(hWnd, message, wParam, lParam);
    // WM_INITDIALOG is answered by the procedure's result itself: whether to set the focus.
    if (handled && message == WM_INITDIALOG) return static_cast<UINT>(GetWindowLongPtr(hWnd, DWL_MSGRESULT));
    return static_cast<UINT>(handled);
}

// The common dialog fills its controls first, so OnInitDialog sees them and the initial directory.
BOOL CFileDialog::HandleFileDialogInit() {
    Default();
    return OnInitDialog();
}

void CFileDialog::OnOK() { Default(); }
void CFileDialog::OnCancel() { Default(); }
BOOL CFileDialog::OnFileNameOK() { return FALSE; }
void CFileDialog::OnLBSelChangedNotify(UINT, UINT, UINT) {}

CString CFileDialog::GetPathName() const { return CString(m_ofn.lpstrFile != nullptr ? m_ofn.lpstrFile : ""); }

CString CFileDialog::GetFileName() const {
    std::string path = static_cast<LPCSTR>(GetPathName());
    return CString(path.substr(path.find_last_of("/\\") + 1));
}

CString CFileDialog::GetFileExt() const {
    std::string name = static_cast<LPCSTR>(GetFileName());
    std::size_t dot = name.find_last_of('.');
    return CString(dot == std::string::npos ? std::string() : name.substr(dot + 1));
}

CString CFileDialog::GetFileTitle() const {
    std::string name = static_cast<LPCSTR>(GetFileName());
    return CString(name.substr(0, name.find_last_of('.')));
}

BOOL CFileDialog::GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }
