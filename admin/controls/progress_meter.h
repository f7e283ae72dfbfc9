// CProgressMeter: the status dialog's meter, drawn on the static control it takes over: the done
// part in blue from the left, the rest in the button face, inside the control's black frame. It
// draws at the moment its position changes, so it moves while the work runs.
#pragma once

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

class CProgressMeter : public CWnd {
public:
    CProgressMeter();

    // Keeps the position (0 to the range); when it changed, draws the part between the old and
    // the new position.
    void SetPosition(int position);
    int GetPosition() const { return m_position; }

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    // The inner area's x for a position: its width times position / range.
    int EdgeOf(const CRect& inner, int position) const;
    CRect Inner() const;

    SHORT m_position = 0;
    SHORT m_range = 100;
    CBrush m_doneBrush;
    CBrush m_restBrush;
};

#pragma GCC visibility pop
