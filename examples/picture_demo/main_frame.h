// The example's main window: a tool bar over the day's grid.
#pragma once

#include "afx/afxwin.h"
#include "grid_view.h"

constexpr UINT ID_NEW_APPOINTMENT = 1003;
constexpr UINT ID_CHOOSE_ATTENDEES = 1004;
constexpr UINT ID_FIND_TIME = 1010;
constexpr UINT ID_DELETE_APPOINTMENT = 1005;

class CMainFrame : public CFrameWnd {
public:
    CToolBar m_toolBar;
    CGridView m_grid;

protected:
    int OnCreate(LPCREATESTRUCT create);
    void OnSize(UINT type, int cx, int cy);
    void PostNcDestroy() override {}  // the frame is main()'s object
    DECLARE_MESSAGE_MAP()
};
