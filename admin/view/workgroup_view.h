// CWorkgroupView: the form that fills the main window. It shows the open site's workgroups in a
// drop-down list and, for the selected one, the members assigned to it (left) and every other
// member (right), with two arrow buttons between the lists that move the selected member. It
// keeps no data of its own: the lists are filled from the document, and the main window refills
// them after every change.
#pragma once

#include "admin/document/workgroup_doc.h"
#include "admin/controls/member_list_box.h"
#include "admin/controls/workgroup_combo_box.h"
#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

class CWorkgroupView : public CFormView {
    DECLARE_DYNCREATE(CWorkgroupView)
public:
    // The form, and the main window fitted to it.
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, void* pContext = nullptr) override;

    CWorkgroupDoc* GetDocument() const { return static_cast<CWorkgroupDoc*>(m_pDocument); }

    // The workgroups of the site, the first one selected.
    void FillWorkgroupCombo();
    // The members of the selected workgroup (emptied when there is no workgroup; left as it is
    // when none is selected or its name is too long), the first one selected.
    void FillAssignedList();
    // Every member not in the selected workgroup (every member when there is none), the first
    // one selected.
    void FillUnassignedList();
    // "<" is enabled exactly when Unassigned Members and the workgroup list have a selection,
    // ">" likewise with Assigned Members.
    void UpdateAssignButton();
    void UpdateUnassignButton();

    // What the lists hold, for the limits and the duplicate-name tests.
    BOOL HasMaxWorkgroups() const;
    BOOL HasMaxMembers() const;
    // FALSE when an entry equals the name (case-sensitive) or an entry's name is too long.
    BOOL IsWorkgroupNameFree(const char* name) const;
    BOOL IsMemberNameFree(const char* name) const;

    CMemberListBox m_assignedList;
    CWorkgroupComboBox m_workgroupList;
    CMemberListBox m_unassignedList;
    CButton m_unassignButton;
    CButton m_assignButton;

protected:
    CWorkgroupView();
    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;

    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnWorkgroupChanged();
    void OnMemberDoubleClicked();
    void OnUnassignClicked();
    void OnAssignClicked();

    DECLARE_MESSAGE_MAP()

private:
    // The main window takes the size that makes its client area the form's.
    void FitMainWindow();
    // The member lists end above the form's bottom edge by the margin the form keeps at its left,
    // so they stay inside the window at its size.
    void FitListsToForm();
    void PostToMainWindow(UINT commandId) const;
};

#pragma GCC visibility pop
