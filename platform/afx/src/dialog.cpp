// CDialog: modal and modeless dialogs from this module's templates.
#include "afx/dialog.h"

#include "afx/globals.h"
#include "afx/message_map.h"
#include "modeless_dialog.h"
#include "module_state.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    AFX_WINDOW_ENTRY(WM_INITDIALOG, bv, BOOL (CWnd::*)(), HandleInitDialog)
END_MESSAGE_MAP()

BOOL CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    afx_internal::ModuleState& state = afx_internal::State();
    if (CWnd::FromHandlePermanent(hWnd) != nullptr || state.dialogBeingCreated == nullptr) return FALSE;
    CWnd* pDlg = state.dialogBeingCreated;
    state.dialogBeingCreated = nullptr;
    if (!pDlg->SubclassWindow(hWnd)) return FALSE;
    // This first message came through the dialog's old procedure: answer it through the object.
    LRESULT result = AfxWndProc(hWnd, message, wParam, lParam);
    SetWindowLongPtr(hWnd, DWL_MSGRESULT, result);
    return TRUE;
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCE(static_cast<WORD>(nIDTemplate))), m_pParentWnd(pParentWnd) {}

CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd) {}

const layer::DialogTemplate* CDialog::FindTemplate() const {
    return m_lpszTemplateName ? layer::FindDialogTemplate(AfxGetResourceHandle(), m_lpszTemplateName) : nullptr;
}

HWND CDialog::ParentHandle() const {
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    return parent != nullptr && ::IsWindow(parent->m_hWnd) ? parent->m_hWnd : HWND();
}

int CDialog::DoModal() {
    const layer::DialogTemplate* dialogTemplate = FindTemplate();
    if (dialogTemplate == nullptr || m_hWnd) return -1;
    afx_internal::ModuleState& state = afx_internal::State();
    state.dialogBeingCreated = this;
    int result = ::DialogBoxIndirectParam(AfxGetResourceHandle(), dialogTemplate, ParentHandle(), &AfxDlgProc,
                                          reinterpret_cast<LPARAM>(this));
    if (state.dialogBeingCreated == this) state.dialogBeingCreated = nullptr;
    return result;
}

namespace afx_internal {

BOOL CreateModelessDialog(CWnd& object, const layer::DialogTemplate& dialogTemplate, HWND hWndParent) {
    if (object.m_hWnd) return FALSE;
    ModuleState& state = State();
    state.dialogBeingCreated = &object;
    HWND hWnd = ::CreateDialogIndirectParam(AfxGetResourceHandle(), &dialogTemplate, hWndParent, &AfxDlgProc,
                                            reinterpret_cast<LPARAM>(&object));
    if (state.dialogBeingCreated == &object) state.dialogBeingCreated = nullptr;
    return hWnd && object.m_hWnd == hWnd;
}

}  // namespace afx_internal

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    return Create(MAKEINTRESOURCE(static_cast<WORD>(nIDTemplate)), pParentWnd);
}

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd) {
    m_lpszTemplateName = lpszTemplateName;
    m_pParentWnd = pParentWnd;
    const layer::DialogTemplate* dialogTemplate = FindTemplate();
    return dialogTemplate != nullptr && afx_internal::CreateModelessDialog(*this, *dialogTemplate, ParentHandle());
}

void CDialog::EndDialog(int nResult) { ::EndDialog(m_hWnd, nResult); }
void CDialog::NextDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (pWndCtrl != nullptr) ::SendMessage(m_hWnd, WM_NEXTDLGCTL, pWndCtrl->m_hWnd.value(), TRUE);
}
void CDialog::SetDefID(UINT nID) { ::SendMessage(m_hWnd, DM_SETDEFID, nID, 0); }

BOOL CDialog::HandleInitDialog() { return OnInitDialog(); }

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }
