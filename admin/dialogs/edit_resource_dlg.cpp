#include "admin/dialogs/edit_resource_dlg.h"

#include <cstdio>
#include <cstring>

#include "admin/dialogs/admin_boxes.h"
#include "admin/dialogs/admin_dialog_resources.h"
#include "admin/dialogs/typed_name.h"
#include "groupsched/data/members/member_passwords.h"

namespace {

constexpr const char* kResourceTypes[] = {"Equipment", "Venue", "Other"};
constexpr char kOwnerRequired[] = "Resources require owners.  Choose an owner from the Owner Name field.";

void CopyText(char* field, std::size_t size, const std::string& text) {
    std::snprintf(field, size, "%s", text.c_str());
}

}  // namespace

CEditResourceDlg::CEditResourceDlg(CWnd* pParent, CWorkgroupDoc* pDoc, WGMEMBER* pMember, BOOL add)
    : CAdminDialog(IDD_EDIT_RESOURCE, pParent, kEditResourceHelpContext), m_pDoc(pDoc), m_pMember(pMember),
      m_add(add), m_oldName(add ? "" : pMember->resource.name) {}

BOOL CEditResourceDlg::OnInitDialog() {
    CAdminDialog::OnInitDialog();
    m_nameEdit.SubclassDlgItem(IDC_RESOURCE_NAME, this);
    m_typeBox.SubclassDlgItem(IDC_RESOURCE_TYPE, this);
    m_ownerList.SubclassDlgItem(IDC_OWNER_NAME, this);
    m_nameEdit.LimitText(kNameLength);
    m_typeBox.LimitText(kNameLength);
    for (const char* type : kResourceTypes) m_typeBox.AddString(type);
    if (m_add) {
        m_typeBox.SetCurSel(0);
        SetWindowText("Add Resource");
    } else {
        m_nameEdit.SetWindowText(m_pMember->resource.name);
        m_typeBox.SetWindowText(m_pMember->resource.resourceType);
    }
    FillOwnerList();
    return TRUE;
}

// Every user of the site; the first selected when adding, when editing the user whose name is
// exactly the stored owner's (or none).
void CEditResourceDlg::FillOwnerList() {
    m_ownerList.ResetContent();
    CPtrArray users;
    m_pDoc->GetUsers(&users);
    for (int i = 0; i < users.GetSize(); ++i) m_ownerList.AddString(static_cast<const SMemberItem*>(users[i])->name);
    FreeMemberItems(users);
    // The stored owner name is read from the site: it may fill its field without an ending zero.
    const std::string owner(m_pMember->userName, strnlen(m_pMember->userName, sizeof m_pMember->userName));
    m_ownerList.SetCurSel(m_add ? 0 : m_ownerList.FindOwner(owner.c_str()));
}

WGMEMBER CEditResourceDlg::ReadRecord(const std::string& owner) const {
    WGMEMBER record = *m_pMember;
    CopyText(record.resource.name, sizeof record.resource.name,
             CutTrailingSpaces(FieldText(IDC_RESOURCE_NAME, kNameLength)));
    CopyText(record.resource.resourceType, sizeof record.resource.resourceType,
             FieldText(IDC_RESOURCE_TYPE, kNameLength));
    CopyText(record.userName, sizeof record.userName, owner);
    record.type = kMemberResource;
    // Other users need the owner's passwords to see the resource's schedule. They are verifiers,
    // copied whole; the log-in password is not.
    WGMEMBER ownerRecord;
    if (m_pDoc->GetMember(owner.c_str(), &ownerRecord)) CopyAccessVerifiers(ownerRecord, &record);
    return record;
}

int CEditResourceDlg::Store(const WGMEMBER& record) {
    if (m_add) return m_pDoc->AddResource(&record);
    CWaitCursor wait;
    return m_pDoc->UpdateMember(m_oldName.c_str(), &record);
}

void CEditResourceDlg::OnOK() {
    int owner = m_ownerList.GetCurSel();
    if (owner < 0) {
        StopBox(m_hWnd, kOwnerRequired, kResourceRefusals.caption);
        return;
    }
    CString ownerName;
    m_ownerList.GetLBText(owner, ownerName);
    WGMEMBER record = ReadRecord(static_cast<const char*>(ownerName));
    int result = Store(record);
    if (result != kNameDone) {
        ShowNameRefusal(m_hWnd, kResourceRefusals, result);
        return;
    }
    *m_pMember = record;
    EndDialog(IDOK);
}
