// The view's lists filled from the document, the arrow buttons' states and the name tests.
#include "admin/view/workgroup_view.h"

#include "admin/document/admin_result_codes.h"
#include "admin/view/list_selection.h"

namespace {

// The list holds the entries (which are freed), the first one selected.
void FillMemberList(CListBox& list, CPtrArray& items) {
    list.ResetContent();
    for (int i = 0; i < items.GetSize(); ++i) {
        const auto* item = static_cast<const SMemberItem*>(items[i]);
        const int index = list.AddString(item->name);
        if (index >= 0) list.SetItemData(index, static_cast<DWORD_PTR>(item->type));
    }
    if (list.GetCount() > 0) list.SetCurSel(0);
    FreeMemberItems(items);
}

}  // namespace

void CWorkgroupView::FillWorkgroupCombo() {
    CPtrArray names;
    GetDocument()->GetWorkgroupNames(&names);
    m_workgroupList.ResetContent();
    for (int i = 0; i < names.GetSize(); ++i) m_workgroupList.AddString(static_cast<const char*>(names[i]));
    FreeWorkgroupNames(names);
    m_workgroupList.SetCurSel(0);
}

void CWorkgroupView::FillAssignedList() {
    if (m_workgroupList.GetCount() <= 0) {
        m_assignedList.ResetContent();
        return;
    }
    CString workgroup;
    if (!SelectedName(m_workgroupList, workgroup)) return;
    CPtrArray items;
    GetDocument()->GetAssignedMembers(&items, workgroup);
    FillMemberList(m_assignedList, items);
}

void CWorkgroupView::FillUnassignedList() {
    CString workgroup;
    const bool selected = m_workgroupList.GetCount() > 0 && SelectedName(m_workgroupList, workgroup);
    CPtrArray items;
    GetDocument()->GetUnassignedMembers(&items, selected ? static_cast<const char*>(workgroup) : "", selected ? 0 : 1);
    FillMemberList(m_unassignedList, items);
}

void CWorkgroupView::UpdateAssignButton() {
    m_assignButton.EnableWindow(m_unassignedList.GetCurSel() >= 0 && m_workgroupList.GetCurSel() >= 0);
}

void CWorkgroupView::UpdateUnassignButton() {
    m_unassignButton.EnableWindow(m_assignedList.GetCurSel() >= 0 && m_workgroupList.GetCurSel() >= 0);
}

BOOL CWorkgroupView::HasMaxWorkgroups() const { return m_workgroupList.GetCount() >= kMaxWorkgroups; }

BOOL CWorkgroupView::HasMaxMembers() const {
    return m_assignedList.GetCount() + m_unassignedList.GetCount() >= kMaxMembers;
}

BOOL CWorkgroupView::IsWorkgroupNameFree(const char* name) const { return NameFreeIn(m_workgroupList, name); }

BOOL CWorkgroupView::IsMemberNameFree(const char* name) const {
    return NameFreeIn(m_assignedList, name) && NameFreeIn(m_unassignedList, name);
}
