// CChangeAdminPasswordDlg: Change Administrator Password (template 119). OK checks the old
// password against the site's (case ignored; not looked at when the site has none) and that the new
// one and its confirmation agree, then stores the new one ("" for none) and closes.
//
// To open it: CChangeAdminPasswordDlg dlg(this, pDoc); dlg.DoModal();
#pragma once

#include "admin/dialogs/admin_dialog.h"
#include "admin/document/workgroup_doc.h"

class CChangeAdminPasswordDlg : public CAdminDialog {
public:
    CChangeAdminPasswordDlg(CWnd* pParent, CWorkgroupDoc* pDoc);

    static constexpr int kPasswordLength = 15;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CWorkgroupDoc* m_pDoc;
    CEdit m_edits[3];
};
