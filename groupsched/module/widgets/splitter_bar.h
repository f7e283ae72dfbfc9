// CSplitterBar: a thin bar that the user drags to divide its parent window. A vertical bar moves
// left and right, a horizontal one up and down; while it is dragged an inverted outline follows
// the mouse on the screen, and at the release the bar moves there and tells its parent with
// WM_COMMAND (its id; its handle and SBN_MOVED).
#pragma once

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

class CSplitterBar : public CWnd {
public:
    static constexpr int kVertical = 1;
    static constexpr int kHorizontal = 0;

    CSplitterBar() = default;

    using CWnd::Create;
    // orientation: kVertical, any other value is horizontal. The rectangle is in the parent's
    // client coordinates and gives the position and the thickness.
    BOOL Create(CWnd* pParent, UINT nID, int orientation, const RECT& rect, int markLength);
    // Takes position and thickness from the rectangle and moves the bar there.
    void MoveTo(const RECT& rect);
    // Moves the bar's left (vertical) or top (horizontal) edge to the position, keeping its
    // thickness and its extent across.
    void SetPosition(int position);

    int GetPosition() const { return m_position; }
    int GetThickness() const { return m_thickness; }
    BOOL IsTracking() const { return m_tracking; }
    BOOL IsVertical() const { return m_orientation == kVertical; }

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    DECLARE_MESSAGE_MAP()

private:
    void TakeGeometry(const RECT& rect);
    // The outline that follows the mouse: inverted on the whole screen, so that drawing it again
    // erases it; not drawn while it lies on the bar itself.
    void InvertOutline(const CRect& rect);
    // The mouse point on the screen, kept inside the parent less a margin (and, for a horizontal
    // bar, below the schedule view's time header).
    CPoint ClampedToParent(CPoint screen) const;

    int m_position = 0;
    BOOL m_tracking = FALSE;
    CRect m_trackRect{0, 0, 0, 0};
    int m_grabOffset = 0;
    int m_orientation = kVertical;
    int m_thickness = 0;
    int m_markLength = 0;
};

#pragma GCC visibility pop
