#include "admin/dialogs/admin_dialog.h"

#include <algorithm>
#include <vector>

#include "admin/dialogs/admin_dialog_resources.h"

BEGIN_MESSAGE_MAP(CAdminDialog, CDialog)
    ON_COMMAND(IDC_ADMIN_HELP, OnHelp)
END_MESSAGE_MAP()

CAdminDialog::CAdminDialog(UINT templateId, CWnd* pParent, DWORD helpContext)
    : CDialog(templateId, pParent), m_helpContext(helpContext) {
    AdminDialogResources();
}

BOOL CAdminDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    CentreOverParent();
    return TRUE;
}

void CAdminDialog::OnHelp() { ::WinHelp(m_hWnd, kAdminHelpFile, HELP_CONTEXT, m_helpContext); }

std::string CAdminDialog::FieldText(int id, int maxChars) const {
    std::vector<char> text(static_cast<std::size_t>(maxChars) + 1, '\0');
    ::GetDlgItemText(m_hWnd, id, text.data(), maxChars + 1);
    return text.data();
}

void CAdminDialog::SetFieldText(int id, const char* text) { ::SetDlgItemText(m_hWnd, id, text); }

// Centred over the parent window (the screen when there is none), moved back where it would leave
// the screen, its size unchanged.
void CAdminDialog::CentreOverParent() {
    CRect screen(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    CRect area = screen;
    HWND parent = ParentHandle();
    if (parent) ::GetWindowRect(parent, &area);
    CRect self;
    GetWindowRect(&self);
    int left = area.left + (area.Width() - self.Width()) / 2;
    int top = area.top + (area.Height() - self.Height()) / 2;
    left = std::max(0, std::min(left, screen.right - self.Width()));
    top = std::max(0, std::min(top, screen.bottom - self.Height()));
    SetWindowPos(nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
