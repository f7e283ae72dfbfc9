// A child window that paints a day's quarter-hour grid: one row a person, busy time filled.
#pragma once

#include <string>
#include <vector>

#include "afx/afxwin.h"

struct GridRow {
    std::string name;
    std::vector<std::pair<int, int>> busy;       // first slot, slot count
    std::vector<std::pair<int, int>> requested;  // shown hatched
};

class CGridView : public CWnd {
public:
    BOOL Create(CWnd* parent, const CRect& rect, UINT id);
    std::vector<GridRow> m_rows;

    static constexpr int kFirstHour = 8;
    static constexpr int kHours = 10;
    static constexpr int kSlotWidth = 8;
    static constexpr int kNameWidth = 96;
    static constexpr int kRowHeight = 18;

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};
