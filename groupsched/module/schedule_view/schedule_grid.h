// CScheduleGrid: the right-hand part of the schedule view, one row per line of the workgroup
// list and one column per quarter hour. It paints each connected member's appointments of the
// loaded day in the host's colours, puts the hovered appointment into the host's status bar,
// shows a pop-up with its details while the right button is held, and lets the user select a
// group appointment he may change, which Delete then deletes through the module window.
#pragma once

#include <memory>

#include "afx/afxwin.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/schedule_view/workgroup_entry.h"

#pragma GCC visibility push(hidden)

class CApptInfoDlg;

constexpr int kAppointmentKinds = 5;

class CScheduleGrid : public CWnd {
public:
    CScheduleGrid();
    ~CScheduleGrid() override;

    using CWnd::Create;
    // A visible child of the view with clip-siblings and a vertical scroll bar, id 1008; rows of
    // rowHeight pixels over the view's entries; no selection, top row 0.
    BOOL Create(CWnd* parentView, const RECT& rect, int rowHeight, WorkgroupEntries* entries);

    int TopRow() const { return m_topRow; }
    // Another top row: the selection is recomputed without repaint and the grid invalidated.
    void SetTopRow(int row);
    // The vertical range: 0 to the entries that do not fit below the top, at least the top row.
    void UpdateScrollRange();
    void InvalidateRow(int row);

    int SelectedRow() const { return m_selectedRow; }
    // The list's selection moved: that row becomes the selected row, with no appointment.
    void SetSelectedRow(int row) { m_selectedRow = row; }
    // True while both a row and an appointment in it are selected.
    bool HasSelectedCell() const { return m_selectedRow >= 0 && m_selectedAppointment >= 0; }
    // The selected row's selected appointment, or null.
    WGAPPOINTMENT* GetSelectedAppointment();
    void ClearSelection();
    // Takes the selection rectangle and its handles from the selected appointment's block (with
    // repaint, the block is invalidated); clears the selection when that appointment is gone.
    void RecalcSelection(BOOL repaint);
    // The five kind brushes from the first five colours, the hatch from the third.
    void SetColors(const COLORREF* colours);

    // The selected block and its two handle squares; empty without a selection.
    const CRect& SelectionRect() const { return m_selectionRect; }
    const CRect& LeftHandle() const { return m_leftHandle; }
    const CRect& RightHandle() const { return m_rightHandle; }
    int HandleSize() const { return m_handleSize; }
    // The pop-up of the appointment under the held right button, null when none is up.
    CApptInfoDlg* Popup() const { return m_popup.get(); }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    DECLARE_MESSAGE_MAP()

private:
    int EntryCount() const;
    CWorkgroupEntry* EntryAt(int row) const;
    // Geometry, in client coordinates.
    CRect RowRect(int row) const;
    CRect BlockRect(int row, const WGAPPOINTMENT& appointment) const;
    // The shown appointment under the point in a member row the user may read (read-only or full
    // access); its row and index to the out arguments when found. Null otherwise.
    WGAPPOINTMENT* AppointmentAtPoint(CPoint point, int* row, int* index) const;

    // Painting.
    void PaintHourLines(CDC& dc, const CRect& update) const;
    void PaintRow(CDC& dc, int row);
    CBrush* BrushFor(const WGAPPOINTMENT& appointment);

    // The mouse.
    void SelectAt(CPoint point);
    void ShowStatusText(const char* text);
    void OpenPopup(WGAPPOINTMENT* appointment, CPoint point);
    void ClosePopup();

    // The keys.
    void FocusShownPaneList();

    // The top row taken from the list after it scrolled.
    void TakeTopRowFromList();
    CWnd* WorkgroupList() const;

    HCURSOR m_arrowCursor = HCURSOR();
    std::unique_ptr<CApptInfoDlg> m_popup;
    WGAPPOINTMENT* m_popupAppointment = nullptr;
    WorkgroupEntries* m_entries = nullptr;
    int m_selectedRow = -1;
    int m_selectedAppointment = -1;
    int m_rowHeight = 0;
    int m_topRow = 0;
    CRect m_leftHandle;
    CRect m_rightHandle;
    bool m_statusShown = false;
    CRect m_selectionRect;
    int m_handleSize = 0;
    CBrush m_brushes[kAppointmentKinds];
    CBrush m_hatchBrush;
};

#pragma GCC visibility pop
