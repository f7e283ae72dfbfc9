// CEditResourceDlg: Edit Resource (template 108), or Add Resource. The owner is chosen from the
// site's users; OK copies the name (trailing spaces cut), the type text and the owner into the
// record, gives the resource the owner's three access passwords, hands it to the document
// (AddResource, or UpdateMember under the old name) and stays open with a stop box when there is
// no owner or the document refuses it.
//
// To open it: WGMEMBER resource (an empty one to add; to edit, the one GetMember read);
//     CEditResourceDlg dlg(this, pDoc, &resource, add); if (dlg.DoModal() == IDOK) ... as stored.
#pragma once

#include <string>

#include "admin/dialogs/admin_dialog.h"
#include "admin/document/workgroup_doc.h"
#include "admin/controls/owner_combo_box.h"

class CEditResourceDlg : public CAdminDialog {
public:
    CEditResourceDlg(CWnd* pParent, CWorkgroupDoc* pDoc, WGMEMBER* pMember, BOOL add);

    static constexpr int kNameLength = 31;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void FillOwnerList();
    // The record with the typed fields and the owner's access passwords.
    WGMEMBER ReadRecord(const std::string& owner) const;
    int Store(const WGMEMBER& record);

    CWorkgroupDoc* m_pDoc;
    WGMEMBER* m_pMember;
    BOOL m_add;
    std::string m_oldName;
    CEdit m_nameEdit;
    CComboBox m_typeBox;
    COwnerComboBox m_ownerList;
};
