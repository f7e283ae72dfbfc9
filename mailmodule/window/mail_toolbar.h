// CMailToolBar: the mail window's tool bar. A press over a button shows its prompt in the host's
// status bar, the release clears it.
#pragma once

#include "afx/toolbar.h"

#pragma GCC visibility push(hidden)

class CMailToolBar : public CToolBar {
public:
    // Compose, Read, Forward, Reply and Delete, with separators between the groups.
    BOOL CreateFor(CWnd* parent);

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()
};

#pragma GCC visibility pop
