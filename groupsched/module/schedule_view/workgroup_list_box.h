// CWorkgroupListBox: the left column of the schedule view, an owner-drawn sorted list with one
// line per workgroup of the user and, below an expanded workgroup, one line per member. Line i
// stands for entry i of the view's array; the view adds and removes lines and entries together.
// Enter and double-click post Connect or Disconnect to the module window, Tab moves to the grid,
// Left and Right scroll the view, and after every other key the grid's first row follows the
// list's top line.
#pragma once

#include "afx/controls.h"
#include "groupsched/module/schedule_view/workgroup_entry.h"

#pragma GCC visibility push(hidden)

constexpr DWORD kWorkgroupListStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LBS_NOTIFY | LBS_SORT |
                                      LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;

class CScheduleGrid;

class CWorkgroupListBox : public CListBox {
public:
    // The entries are the view's; the list only reads them.
    explicit CWorkgroupListBox(WorkgroupEntries* entries);
    ~CWorkgroupListBox() override;

    using CListBox::Create;
    // Child 1001 of the view in the rectangle.
    BOOL Create(CWnd* parentView, const RECT& rect);

    // The entry of the selected line, null when none is selected.
    virtual CWorkgroupEntry* GetSelectedEntry();
    // The last member line (not a workgroup) of that workgroup whose name is exactly the name.
    virtual CWorkgroupEntry* FindMemberEntry(int workgroupIndex, const char* name);
    virtual void InvalidateEntry(int index);
    // The selected line less its bottom pixel, after a connect or disconnect.
    virtual void InvalidateSelectedEntry();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct) override;

protected:
    void OnSetFocus(CWnd* pOldWnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    DECLARE_MESSAGE_MAP()

private:
    CWorkgroupEntry* EntryAt(int index) const;
    // Posts Connect or Disconnect for the selected line to the module window.
    void ActivateSelectedEntry();
    // The view's grid, null while there is none.
    CScheduleGrid* Grid() const;
    // The grid's first row follows the list's top line.
    void GridFollowsTopLine(bool recomputeRange);
    void DrawContent(HDC dc, const RECT& item, const CWorkgroupEntry& entry, bool selected);

    WorkgroupEntries* m_entries;
    HFONT m_normalFont;
    HFONT m_boldFont;
};

#pragma GCC visibility pop
