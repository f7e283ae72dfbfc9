#include "admin/dialogs/edit_user_dlg.h"

#include <cstdio>

#include "admin/dialogs/admin_boxes.h"
#include "admin/dialogs/admin_dialog_resources.h"
#include "admin/dialogs/owner_warning.h"
#include "admin/dialogs/typed_name.h"
#include "groupsched/data/members/member_passwords.h"

namespace {

// The fields that show a text of the record, and the record's field each one fills.
struct UserField {
    int id;
    int limit;
    char* (*in)(WGMEMBER&);
};
constexpr UserField kTextFields[] = {
    {IDC_MEMBER_NAME, 31, [](WGMEMBER& m) { return m.userName; }},
    {IDC_TITLE, 15, [](WGMEMBER& m) { return m.user.title; }},
    {IDC_MAIL_ADDRESS, 255, [](WGMEMBER& m) { return m.address; }},
    {IDC_LOCATION, 15, [](WGMEMBER& m) { return m.user.location; }},
    {IDC_PHONE, 15, [](WGMEMBER& m) { return m.user.phone; }},
};
constexpr int kPasswordFields[] = {IDC_PASSWORD, IDC_CONFIRM};

}  // namespace

CEditUserDlg::CEditUserDlg(CWnd* pParent, CWorkgroupDoc* pDoc, WGMEMBER* pMember, BOOL add)
    : CAdminDialog(IDD_EDIT_USER, pParent, kEditUserHelpContext), m_pDoc(pDoc), m_pMember(pMember), m_add(add),
      m_oldName(add ? "" : pMember->userName) {}

BOOL CEditUserDlg::OnInitDialog() {
    CAdminDialog::OnInitDialog();
    CEdit* edit = m_edits;
    for (const UserField& field : kTextFields) {
        edit->SubclassDlgItem(field.id, this);
        edit->LimitText(field.limit);
        if (!m_add) edit->SetWindowText(field.in(*m_pMember));
        ++edit;
    }
    for (int id : kPasswordFields) {
        edit->SubclassDlgItem(id, this);
        edit->LimitText(kPasswordLength);
        ++edit;
    }
    if (m_add) SetWindowText("Add User");
    return TRUE;
}

BOOL CEditUserDlg::ReadRecord(WGMEMBER* record) const {
    for (const UserField& field : kTextFields) {
        std::string text = FieldText(field.id, field.limit);
        if (field.id == IDC_MEMBER_NAME) text = CutTrailingSpaces(text);
        std::snprintf(field.in(*record), static_cast<std::size_t>(field.limit) + 1, "%s", text.c_str());
    }
    record->type = kMemberUser;
    std::string password = FieldText(IDC_PASSWORD, kPasswordLength);
    return password.empty() || CWorkgroupDoc::SetMemberPassword(record, kLoginLevel, password.c_str());
}

int CEditUserDlg::Store(const WGMEMBER& record) {
    if (m_add) return m_pDoc->AddUser(&record);
    CWaitCursor wait;
    WarnWhenOwner(m_hWnd, *m_pDoc, m_oldName, record.userName);
    return m_pDoc->UpdateMember(m_oldName.c_str(), &record);
}

void CEditUserDlg::OnOK() {
    if (FieldText(IDC_PASSWORD, kPasswordLength) != FieldText(IDC_CONFIRM, kPasswordLength)) {
        WarnBox(m_hWnd, kConfirmationDiffersText, kPasswordValidationCaption);
        return;
    }
    WGMEMBER record = *m_pMember;
    int result = ReadRecord(&record) ? Store(record) : kNameRefused;
    if (result != kNameDone) {
        ShowNameRefusal(m_hWnd, kUserRefusals, result);
        return;
    }
    *m_pMember = record;
    EndDialog(IDOK);
}
