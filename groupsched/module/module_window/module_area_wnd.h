// CModuleAreaWnd: a child area of the module window, made, moved and destroyed by the window.
// It paints itself white inside a grey frame, with its name in the middle; the schedule view and
// the two panes derive from it until they show their own contents.
#pragma once

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

class CModuleAreaWnd : public CWnd {
public:
    explicit CModuleAreaWnd(const char* name) : m_name(name) {}

    using CWnd::Create;
    // A visible child of the parent in the rectangle (the parent's client coordinates).
    BOOL Create(CWnd* pParent, UINT nID, const RECT& rect);

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    const char* m_name;
};

#pragma GCC visibility pop
