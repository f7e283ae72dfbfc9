// CEditUserDlg: Edit User (template 107), or Add User. OK checks that Password and Confirm agree,
// copies the fields into the record (trailing spaces cut from the name), hands it to the document
// (AddUser, or UpdateMember under the old name after warning when a renamed user owns resources)
// and stays open with a box when the document refuses it.
//
// Stored passwords are verifiers and never shown: in edit mode the two password fields start
// empty, and left empty they keep the stored password; a typed one replaces it.
//
// To open it: WGMEMBER member (an empty one to add; to edit, the one GetMember read);
//     CEditUserDlg dlg(this, pDoc, &member, add); if (dlg.DoModal() == IDOK) ... member is as stored.
#pragma once

#include <string>

#include "admin/dialogs/admin_dialog.h"
#include "admin/document/workgroup_doc.h"

class CEditUserDlg : public CAdminDialog {
public:
    CEditUserDlg(CWnd* pParent, CWorkgroupDoc* pDoc, WGMEMBER* pMember, BOOL add);

    static constexpr int kPasswordLength = 15;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // The record with the typed fields; FALSE when the typed password could not be made a
    // verifier (no random salt to be had).
    BOOL ReadRecord(WGMEMBER* record) const;
    int Store(const WGMEMBER& record);

    CWorkgroupDoc* m_pDoc;
    WGMEMBER* m_pMember;
    BOOL m_add;
    std::string m_oldName;
    // The five text fields, then Password and Confirm.
    CEdit m_edits[7];
};
