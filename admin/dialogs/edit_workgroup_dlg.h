// CEditWorkgroupDlg: Edit Workgroup (template 121), or Add Workgroup. OK hands the typed name,
// trailing spaces cut, to the document (AddWorkgroup, or RenameWorkgroup when it changed) and
// stays open with a stop box when the document refuses it.
//
// To open it: char name[32] holding the current name ("" to add);
//     CEditWorkgroupDlg dlg(this, pDoc, name, add); if (dlg.DoModal() == IDOK) ... name is the new one.
#pragma once

#include <string>

#include "admin/dialogs/admin_dialog.h"
#include "admin/document/workgroup_doc.h"

class CEditWorkgroupDlg : public CAdminDialog {
public:
    // name: a 32-byte buffer, the current name on entry (edit mode), the new name after IDOK.
    CEditWorkgroupDlg(CWnd* pParent, CWorkgroupDoc* pDoc, char* name, BOOL add);

    static constexpr int kNameLength = 31;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int ChangeName(const std::string& name);

    CWorkgroupDoc* m_pDoc;
    char* m_name;
    BOOL m_add;
    std::string m_oldName;
    CEdit m_nameEdit;
};
