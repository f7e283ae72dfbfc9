// COutboxWnd: the module window's outbox pane, the requests the user has sent under a header
// strip of their columns. Its list fills the pane below the strip and is read from the outbox
// list when the pane is made.
#pragma once

#include <memory>

#include "afx/afxwin.h"
#include "groupsched/module/module_window/outbox_list_box.h"

#pragma GCC visibility push(hidden)

class COutboxWnd : public CWnd {
public:
    // The schedule view's workgroup list goes to the pane's list, for the edit dialog.
    explicit COutboxWnd(CWorkgroupListBox* workgroupList = nullptr) : m_workgroupList(workgroupList) {}

    using CWnd::Create;
    // A visible child of the parent in the rectangle (the parent's client coordinates).
    BOOL Create(CWnd* pParent, UINT nID, const RECT& rect);

    void ReloadOutbox();
    // The list; null before the pane is made and after it is destroyed.
    COutboxListBox* List() const { return m_list.get(); }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    CWorkgroupListBox* m_workgroupList;
    std::unique_ptr<COutboxListBox> m_list;
};

#pragma GCC visibility pop
