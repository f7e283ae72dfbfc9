#include "groupsched/module/member_info/user_info_dlg.h"

#include "groupsched/data/records/fixed_text.h"

BEGIN_MESSAGE_MAP(CUserInfoDlg, CDialog)
    ON_BN_CLICKED(IDC_INFO_HELP, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CUserInfoDlg::CUserInfoDlg(const WGMEMBER* member, CWnd* pParent, UINT templateId)
    : CDialog(templateId, pParent), m_member(member) {
    MemberInfoResources();
}

BOOL CUserInfoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    SetDlgItemText(IDC_INFO_NAME, FieldText(m_member->userName).c_str());
    SetDlgItemText(IDC_INFO_ADDRESS, FieldText(m_member->address).c_str());
    SetDlgItemText(IDC_INFO_TITLE, FieldText(m_member->user.title).c_str());
    SetDlgItemText(IDC_INFO_PHONE, FieldText(m_member->user.phone).c_str());
    SetDlgItemText(IDC_INFO_LOCATION, FieldText(m_member->user.location).c_str());
    return TRUE;
}

void CUserInfoDlg::OnHelp() { ::WinHelp(m_hWnd, kMemberInfoHelpFile, HELP_CONTEXT, kMemberInfoHelpContext); }

void CUserInfoDlg::OnDestroy() {
    ::WinHelp(m_hWnd, kMemberInfoHelpFile, HELP_QUIT, 0);
    CDialog::OnDestroy();
}

void CUserInfoDlg::SetBottomBelow(int controlId) {
    CRect window;
    GetWindowRect(&window);
    CRect control;
    GetDlgItem(controlId)->GetWindowRect(&control);
    SetWindowPos(nullptr, 0, 0, window.Width(), control.bottom + 8 - window.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
