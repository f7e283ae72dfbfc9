// CTimeHeader: the band over the grid that names the hours of the quarter-hour columns shown, with
// a long tick at each hour and a short one at each other quarter.
#pragma once

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

class CTimeHeader : public CWnd {
public:
    using CWnd::Create;
    // A visible child of the view with clip-siblings, id 1002.
    BOOL Create(CWnd* parentView, const RECT& rect);

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()
};

// The label of an hour's slot: "M" at midnight, "N" at noon, else the hour 1 to 11.
void HourLabel(int slot, char* buffer, int size);

#pragma GCC visibility pop
