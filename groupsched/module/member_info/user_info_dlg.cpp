/*
 * Fills the dialog's controls from a member record it only points to, and gives derived dialogs a
 * way to end the window at a chosen control.
 */
#include "groupsched/module/member_info/user_info_dlg.h"

#include "groupsched/data/records/fixed_text.h"

BEGIN_MESSAGE_MAP(CUserInfoDlg, CTeamcalDialog)
END_MESSAGE_MAP()

CUserInfoDlg::CUserInfoDlg(const WGMEMBER* member, CWnd* pParent, UINT templateId)
    : CTeamcalDialog(templateId, pParent, kMemberInfoHelpContext), m_member(member) {
    MemberInfoResources();
}

BOOL CUserInfoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    SetItemText(IDC_INFO_NAME, FieldText(m_member->userName));
    SetItemText(IDC_INFO_ADDRESS, FieldText(m_member->address));
    SetItemText(IDC_INFO_TITLE, FieldText(m_member->user.title));
    SetItemText(IDC_INFO_PHONE, FieldText(m_member->user.phone));
    SetItemText(IDC_INFO_LOCATION, FieldText(m_member->user.location));
    return TRUE;
}

void CUserInfoDlg::SetBottomBelow(int controlId) {
    CRect window;
    GetWindowRect(&window);
    CRect control;
    GetDlgItem(controlId)->GetWindowRect(&control);
    // Both rectangles are in screen coordinates, so the difference is a height: a window top of
    // 100 and a control bottom of 300 give 300 + 8 - 100 = 208.
    SetWindowPos(nullptr, 0, 0, window.Width(), control.bottom + 8 - window.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
