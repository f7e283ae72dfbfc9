// The Workgroup menu: adding, renaming and deleting workgroups, and moving the selected member
// into or out of the selected workgroup.
#include <cstring>

#include "admin/dialogs/edit_workgroup_dlg.h"
#include "admin/frame/admin_win.h"
#include "admin/frame/admin_win_texts.h"
#include "admin/frame/box_texts.h"
#include "admin/view/list_selection.h"

void CAdminWin::OnAddWorkgroup() {
    CWorkgroupDoc* doc = GetWorkgroupDoc();
    CWorkgroupView* view = GetWorkgroupView();
    if (doc == nullptr || view == nullptr) return;
    if (doc->IsWorkgroupTableFull()) {
        BeepAndBox(kWorkgroupLimitText, kAddWorkgroupCaption, MB_OK | MB_ICONHAND);
        return;
    }
    char name[CEditWorkgroupDlg::kNameLength + 1] = "";
    CEditWorkgroupDlg dialog(this, doc, name, TRUE);
    if (dialog.DoModal() != IDOK) return;
    view->m_workgroupList.SetCurSel(view->m_workgroupList.AddString(name));
    RefillMembers();
}

// The assignments move with the name, so the member lists stay as they are.
void CAdminWin::OnEditWorkgroup() {
    CWorkgroupDoc* doc = GetWorkgroupDoc();
    CWorkgroupView* view = GetWorkgroupView();
    CString selected;
    if (doc == nullptr || view == nullptr || !SelectedName(view->m_workgroupList, selected)) return;
    char name[CEditWorkgroupDlg::kNameLength + 1] = "";
    std::strncpy(name, selected, sizeof name - 1);
    CEditWorkgroupDlg dialog(this, doc, name, FALSE);
    if (dialog.DoModal() != IDOK) return;
    CWorkgroupComboBox& list = view->m_workgroupList;
    list.DeleteString(static_cast<UINT>(list.GetCurSel()));
    list.SetCurSel(list.AddString(name));
    UpdateArrowButtons();
}

void CAdminWin::OnDeleteWorkgroup() {
    CWorkgroupDoc* doc = GetWorkgroupDoc();
    CWorkgroupView* view = GetWorkgroupView();
    CString name;
    if (doc == nullptr || view == nullptr || !SelectedName(view->m_workgroupList, name)) return;
    const int answer = BeepAndBox(WithName(kDeleteWorkgroupQuestion, name.str()), kDeleteWorkgroupCaption,
                                  MB_YESNO | MB_ICONQUESTION);
    if (answer != IDYES || doc->DeleteWorkgroup(name) != 1) return;
    Refill();
}

void CAdminWin::OnAssign() {
    CWorkgroupDoc* doc = GetWorkgroupDoc();
    CWorkgroupView* view = GetWorkgroupView();
    CString member, workgroup;
    if (doc == nullptr || view == nullptr || !SelectedName(view->m_unassignedList, member) ||
        !SelectedName(view->m_workgroupList, workgroup))
        return;
    if (doc->AssignMember(member, workgroup) != 1) {
        BeepAndBox(kAssignFailedText, kAssignFailedCaption, MB_OK | MB_ICONHAND);
        return;
    }
    RefillMembers();
    view->m_unassignedList.SetFocus();
}

void CAdminWin::OnUnassign() {
    CWorkgroupDoc* doc = GetWorkgroupDoc();
    CWorkgroupView* view = GetWorkgroupView();
    CString member, workgroup;
    if (doc == nullptr || view == nullptr || !SelectedName(view->m_assignedList, member) ||
        !SelectedName(view->m_workgroupList, workgroup))
        return;
    if (doc->UnassignMember(member, workgroup) != 1) return;
    RefillMembers();
    view->m_assignedList.SetFocus();
}
