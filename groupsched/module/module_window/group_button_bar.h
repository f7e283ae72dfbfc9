// CGroupButtonBar: the module window's button bar, Connect, Disconnect, Inbox, Outbox, Create
// and Delete Appointment and Help, on the picture strip IDB_BUTTON_BAR. A press on the bar shows
// the button's prompt in the host's status bar (HM_SETSTATUSTEXT), the release clears it.
#pragma once

#include "afx/toolbar.h"

#pragma GCC visibility push(hidden)

class CGroupButtonBar : public CToolBar {
public:
    static constexpr int kInboxButton = 3;
    static constexpr int kOutboxButton = 4;

    // The bar along the top of the parent with its ten entries.
    BOOL Create(CWnd* pParent);
    // With no configured workgroup every button but Help is disabled; otherwise the buttons of
    // the commands the window runs are enabled. A pane button stays checked while its pane shows.
    void UpdateButtonStates(bool inboxShown, bool outboxShown);
    // The pane's button drawn checked (down) or unchecked; whether it is enabled is kept.
    void SetPaneButton(int index, bool checked);

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()
};

#pragma GCC visibility pop
