#include "main_frame.h"

#include "demo_pictures.h"

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

int CMainFrame::OnCreate(LPCREATESTRUCT create) {
    if (CFrameWnd::OnCreate(create) == -1) return -1;
    static const UINT buttons[] = {ID_NEW_APPOINTMENT, ID_CHOOSE_ATTENDEES, ID_SEPARATOR, ID_FIND_TIME,
                                   ID_DELETE_APPOINTMENT};
    if (!m_toolBar.Create(this) || !m_toolBar.LoadBitmap(IDB_TOOLBAR) || !m_toolBar.SetButtons(buttons, 5)) return -1;
    // One button of each look: plain, checked, and disabled.
    m_toolBar.SetButtonInfo(3, ID_FIND_TIME, TBBS_CHECKBOX | TBBS_CHECKED, 2);
    m_toolBar.SetButtonInfo(4, ID_DELETE_APPOINTMENT, TBBS_BUTTON | TBBS_DISABLED, 3);
    m_grid.m_rows = {
        {"Ann Baker", {{4, 4}, {20, 6}}, {}},
        {"Bob Carter", {{0, 2}}, {{12, 4}}},
        {"Cedric Dunn", {{8, 8}}, {{28, 4}}},
        {"Room 4", {{16, 8}}, {}},
    };
    return m_grid.Create(this, CRect(0, 27, 100, 100), 1008) ? 0 : -1;
}

void CMainFrame::OnSize(UINT type, int cx, int cy) {
    CFrameWnd::OnSize(type, cx, cy);
    CRect bar;
    m_toolBar.GetWindowRect(&bar);
    int barHeight = bar.Height();
    if (m_grid.m_hWnd) m_grid.MoveWindow(0, barHeight, cx, cy - barHeight);
}
