// The Member menu: adding users and resources, and editing or deleting the member selected in
// the member list that has the keyboard focus.
#include <string>
#include <vector>

#include "admin/dialogs/edit_resource_dlg.h"
#include "admin/dialogs/edit_user_dlg.h"
#include "admin/frame/admin_win.h"
#include "admin/frame/admin_win_texts.h"
#include "admin/frame/box_texts.h"
#include "admin/view/list_selection.h"

namespace {

// The names of the resources the user owns.
std::vector<std::string> OwnedResourceNames(CWorkgroupDoc& doc, const WGMEMBER& user) {
    std::vector<std::string> names;
    CPtrArray items;
    if (!doc.GetOwnedResources(&user, &items)) return names;
    for (int i = 0; i < items.GetSize(); ++i) names.emplace_back(static_cast<const SMemberItem*>(items[i])->name);
    FreeMemberItems(items);
    return names;
}

}  // namespace

void CAdminWin::ShowNewMember(CMemberListBox& list, const char* name, SHORT type) {
    const int index = list.AddString(name);
    if (index >= 0) list.SetItemData(index, static_cast<DWORD_PTR>(type));
    list.SetCurSel(index);
    UpdateArrowButtons();
}

BOOL CAdminWin::EditMemberRecord(WGMEMBER* record, BOOL add) {
    CWorkgroupDoc* doc = GetWorkgroupDoc();
    if (CWorkgroupDoc::IsUser(record)) {
        CEditUserDlg dialog(this, doc, record, add);
        return dialog.DoModal() == IDOK;
    }
    CEditResourceDlg dialog(this, doc, record, add);
    return dialog.DoModal() == IDOK;
}

void CAdminWin::OnAddUser() {
    CWorkgroupDoc* doc = GetWorkgroupDoc();
    CWorkgroupView* view = GetWorkgroupView();
    if (doc == nullptr || view == nullptr) return;
    if (doc->IsMemberTableFull()) {
        BeepAndBox(kMemberLimitText, kAddUserCaption, MB_OK | MB_ICONHAND);
        return;
    }
    WGMEMBER user;
    user.type = kMemberUser;
    if (!EditMemberRecord(&user, TRUE)) return;
    ShowNewMember(view->m_unassignedList, user.Name().c_str(), user.type);
    view->m_unassignedList.SetFocus();
}

// The user count is tested before the member limit: a resource needs an owner first.
void CAdminWin::OnAddResource() {
    CWorkgroupDoc* doc = GetWorkgroupDoc();
    CWorkgroupView* view = GetWorkgroupView();
    if (doc == nullptr || view == nullptr) return;
    const char* refusal = doc->CountUsers() <= 0     ? kNoOwnerText
                          : doc->IsMemberTableFull() ? kMemberLimitText
                                                     : nullptr;
    if (refusal != nullptr) {
        BeepAndBox(refusal, kAddResourceCaption, MB_OK | MB_ICONHAND);
        return;
    }
    WGMEMBER resource;
    resource.type = kMemberResource;
    if (!EditMemberRecord(&resource, TRUE)) return;
    ShowNewMember(view->m_unassignedList, resource.Name().c_str(), resource.type);
    view->m_unassignedList.SetFocus();
}

void CAdminWin::OnEditMember() {
    CWorkgroupDoc* doc = GetWorkgroupDoc();
    CMemberListBox* list = MemberListWithFocus();
    CString name;
    if (doc == nullptr || list == nullptr || !SelectedName(*list, name)) return;
    WGMEMBER member;
    if (!doc->GetMember(name, &member)) return;
    const int index = list->GetCurSel();
    if (EditMemberRecord(&member, FALSE)) {
        list->DeleteString(static_cast<UINT>(index));
        ShowNewMember(*list, member.Name().c_str(), member.type);
    }
    list->SetFocus();
}

// A user who owns resources is never deleted: the box lists what he owns.
void CAdminWin::OnDeleteMember() {
    CWorkgroupDoc* doc = GetWorkgroupDoc();
    CMemberListBox* list = MemberListWithFocus();
    CString name;
    if (doc == nullptr || list == nullptr || !SelectedName(*list, name)) return;
    WGMEMBER member;
    if (doc->GetMember(name, &member) && CWorkgroupDoc::IsUser(&member)) {
        const std::vector<std::string> owned = OwnedResourceNames(*doc, member);
        if (!owned.empty()) {
            BeepAndBox(OwnerCannotGoText(name.str(), owned), kCannotDeleteUserCaption, MB_OK | MB_ICONHAND);
            return;
        }
    }
    const int answer =
        BeepAndBox(WithName(kDeleteMemberQuestion, name.str()), kDeleteMemberCaption, MB_YESNO | MB_ICONQUESTION);
    if (answer != IDYES) {
        list->SetFocus();
        return;
    }
    if (doc->DeleteMember(name) != 1) return;
    RefillMembers();
    list->SetFocus();
}
