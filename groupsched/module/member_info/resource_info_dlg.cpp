/*
 * Runs the user dialog on the owner's record with a different template, adds the resource's two
 * fields, and keeps the window cut short until the owner is asked for.
 */
#include "groupsched/module/member_info/resource_info_dlg.h"

#include "groupsched/data/records/fixed_text.h"

BEGIN_MESSAGE_MAP(CResourceInfoDlg, CUserInfoDlg)
    ON_BN_CLICKED(IDC_INFO_SHOW_OWNER, OnShowOwner)
END_MESSAGE_MAP()

CResourceInfoDlg::CResourceInfoDlg(const WGMEMBER* resource, const WGMEMBER* owner, CWnd* pParent)
    : CUserInfoDlg(owner, pParent, IDD_RESOURCE_INFO), m_resource(resource) {}

BOOL CResourceInfoDlg::OnInitDialog() {
    CUserInfoDlg::OnInitDialog();
    SetItemText(IDC_INFO_RESOURCE_NAME, FieldText(m_resource->resource.name));
    SetItemText(IDC_INFO_RESOURCE_TYPE, FieldText(m_resource->resource.resourceType));
    // The base call has already filled the owner's fields, so OnShowOwner only has to make the
    // window taller.
    SetBottomBelow(IDC_INFO_SHOW_OWNER);
    return TRUE;
}

void CResourceInfoDlg::OnShowOwner() {
    // The disabled button cannot keep the focus: it goes to OK.
    GetDlgItem(IDOK)->SetFocus();
    GetDlgItem(IDC_INFO_SHOW_OWNER)->EnableWindow(FALSE);
    SetBottomBelow(IDC_INFO_OWNER_GROUP);
}
