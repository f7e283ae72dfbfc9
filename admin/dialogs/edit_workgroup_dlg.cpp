#include "admin/dialogs/edit_workgroup_dlg.h"

#include <cstdio>

#include "admin/dialogs/admin_boxes.h"
#include "admin/dialogs/admin_dialog_resources.h"
#include "admin/dialogs/typed_name.h"

CEditWorkgroupDlg::CEditWorkgroupDlg(CWnd* pParent, CWorkgroupDoc* pDoc, char* name, BOOL add)
    : CAdminDialog(IDD_EDIT_WORKGROUP, pParent, kEditWorkgroupHelpContext), m_pDoc(pDoc), m_name(name), m_add(add),
      m_oldName(add ? "" : name) {}

BOOL CEditWorkgroupDlg::OnInitDialog() {
    CAdminDialog::OnInitDialog();
    m_nameEdit.SubclassDlgItem(IDC_MEMBER_NAME, this);
    m_nameEdit.LimitText(kNameLength);
    if (m_add) {
        SetWindowText("Add Workgroup");
    } else {
        m_nameEdit.SetWindowText(m_oldName.c_str());
    }
    return TRUE;
}

// Unchanged in edit mode counts as done, without touching the site.
int CEditWorkgroupDlg::ChangeName(const std::string& name) {
    if (m_add) return m_pDoc->AddWorkgroup(name.c_str());
    if (name == m_oldName) return kNameDone;
    return m_pDoc->RenameWorkgroup(m_oldName.c_str(), name.c_str());
}

void CEditWorkgroupDlg::OnOK() {
    std::string name = CutTrailingSpaces(FieldText(IDC_MEMBER_NAME, kNameLength));
    int result = ChangeName(name);
    if (result != kNameDone) {
        ShowNameRefusal(m_hWnd, kWorkgroupRefusals, result);
        return;
    }
    std::snprintf(m_name, kNameLength + 1, "%s", name.c_str());
    EndDialog(IDOK);
}
