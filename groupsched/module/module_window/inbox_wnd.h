// CInboxWnd: the module window's inbox pane. Under a header strip naming the columns it holds the
// list of the requests that wait for the user's answer; a double-click opens one to confirm or
// reject it, and closing it unanswered marks it read.
#pragma once

#include <memory>

#include "afx/afxwin.h"
#include "groupsched/module/module_window/inbox_list_box.h"

#pragma GCC visibility push(hidden)

class CInboxWnd : public CWnd {
public:
    CInboxWnd() = default;
    ~CInboxWnd() override;

    using CWnd::Create;
    // A visible child of the parent in the rectangle (the parent's client coordinates).
    BOOL Create(CWnd* pParent, UINT nID, const RECT& rect);

    // The list; null before the pane is made and after it is destroyed.
    CInboxListBox* List() const { return m_list.get(); }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnDestroy();
    // Opens the selected request to be answered (inbox_read_request.cpp).
    void ReadRequest();

    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CInboxListBox> m_list;
};

#pragma GCC visibility pop
