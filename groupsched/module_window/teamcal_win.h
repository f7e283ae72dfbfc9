// CTeamCalWin: TEAMCAL's module window, the one MDI child that the host shows for the module.
// While it exists the module-wide window pointer names it, so that the network update, the help
// and the boxes of the module have it; when it goes the host is told (HM_MODULEWINDOWCLOSED).
// Module commands from the host's menu arrive as MM_MENUCOMMAND and run as WM_COMMAND.
#pragma once

#include "afx/frame.h"
#include "host/module_contract.h"

#pragma GCC visibility push(hidden)

class CTeamCalWin : public CMDIChildWnd {
public:
    CTeamCalWin() = default;

    // Makes the window in the host's rectangle with the host's style bits and the module's own,
    // under the host-frame wrapper; its handle, or 0 (and no object left) when it was not made.
    static HWND Make(const HOSTMODULEPARAMS& params, CMDIFrameWnd* parent);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnPaint();
    LRESULT OnMenuCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateMenuState(WPARAM wParam, LPARAM lParam);
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

private:
    SHORT m_hostWindowNumber = 0;
    bool* m_deleted = nullptr;  // set when the object goes while Make still waits on it
};

#pragma GCC visibility pop
