// CMemberScheduleView: the upper part of the module window. It lays out the workgroup list on the
// left, the time header over the grid, the splitter between list and grid, the quarter-hour grid
// and a horizontal scroll bar under the grid, and owns one CWorkgroupEntry per line of the list.
// Connecting to a member (his passwords deciding the access) loads his appointments of the host's
// current day, which the grid paints in his row; WGCONECT.WGC remembers per workgroup and member
// what was expanded or connected, and with which access. NAME WIDTH keeps the list's width.
#pragma once

#include <memory>

#include "afx/controls.h"
#include "groupsched/module/network_update/network_update.h"
#include "groupsched/module/schedule_view/workgroup_entry.h"

#pragma GCC visibility push(hidden)

class CScheduleGrid;
class CSplitterBar;
class CTimeHeader;
class CWorkgroupListBox;

class CMemberScheduleView : public CWnd, public teamcal::ShownSchedules {
public:
    // The name width from NAME WIDTH; all members shown.
    CMemberScheduleView();
    // Writes the name width back and deletes the entries that are left.
    ~CMemberScheduleView() override;

    using CWnd::Create;
    // A visible child of the module window in the rectangle.
    BOOL Create(CWnd* parent, UINT id, const RECT& rect);

    // Adds the list line of index and name (a workgroup's line: the index alone, ListLineText) and
    // the entry at the index the sorted list gave it; the new entry.
    CWorkgroupEntry* AddEntry(int workgroupIndex, const char* name, const char* memberName, SHORT kind);
    // Lists the configured workgroup; logged in, it is expanded again when it was left expanded;
    // not logged in, it is not available. Its state is stored in WGCONECT.WGC. Null when the list
    // took no line.
    CWorkgroupEntry* AddWorkgroup(int workgroupIndex, bool loggedIn);
    // Lists the workgroup's members (with all members off only those connected before, the user
    // and his resources), connecting each one connected before with his stored access; or takes
    // them out again. Nothing when the site lock cannot be had at once.
    void ExpandWorkgroup(bool expand, int workgroupIndex);
    // Connects to the member (asking his password where needed) and loads his day, or closes the
    // connection. Boxes are owned by the parent.
    void ConnectToUser(CWorkgroupEntry* entry, bool connect, bool askPasswords, CWnd* parent);
    // Takes out every entry of the workgroup, its own line included.
    void RemoveWorkgroupEntries(int workgroupIndex);
    // On: every expanded workgroup is listed again with all members; off: the members not
    // connected are taken out.
    void SetViewAllMembers(int viewAll);
    bool ShowsAllMembers() const { return m_showAllMembers != 0; }
    // Only the flag, for a view that lists nothing yet.
    void ShowAllMembers(int viewAll) { m_showAllMembers = viewAll; }
    // Reloads every connected member's day: the host's current one, or the day given.
    void ReloadAllSchedules() override;
    void ReloadDate(LONG day);
    // Reloads the user's own connected rows (the host's schedule changed).
    void ReloadOwnRow();
    // The grid's colours from the host's colour table.
    void SetColors(const COLORREF* colours);

    CWorkgroupListBox* List() const { return m_list.get(); }
    CScheduleGrid* Grid() const { return m_grid.get(); }
    const WorkgroupEntries& Entries() const { return m_entries; }
    int NameWidth() const { return m_nameWidth; }

    // The view's horizontal bar is its scroll-bar control; it has no vertical one.
    CScrollBar* GetScrollBarCtrl(int nBar) const override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    LRESULT OnDeleteAppointment(WPARAM wParam, LPARAM lParam);
    LRESULT OnScrollToTime(WPARAM wParam, LPARAM lParam);
    void OnSplitterMoved();
    void OnListSelectionChanged();

    DECLARE_MESSAGE_MAP()

private:
    // Lays the children out for the client size (view_layout.cpp).
    void LayOut();
    // Quarter hours the grid shows whole, at most a day's.
    int VisibleSlots() const;
    void PaintHeaderBand(HDC dc, const CRect& client);
    void PaintCorner(HDC dc, const CRect& client);

    // Takes out the entry at the index: its line, its slot and the object.
    void RemoveEntryAt(int index);
    // Reloads the connected member rows for the day (view_reload.cpp).
    void ReloadMemberRows(LONG day, bool clearReloadedSelection);
    // Asks the member's password when he has any; the access it gives (view_connect.cpp).
    bool AskAccess(const CWorkgroupEntry& entry, CWnd* parent, SHORT* access);
    // The deletion of the grid's selected appointment (view_delete.cpp).
    void DeleteSelectedAppointment();
    void DestroyChildren();

    std::unique_ptr<CWorkgroupListBox> m_list;
    std::unique_ptr<CScheduleGrid> m_grid;
    std::unique_ptr<CTimeHeader> m_timeHeader;
    WorkgroupEntries m_entries;
    std::unique_ptr<CSplitterBar> m_splitter;
    int m_nameWidth;
    std::unique_ptr<CScrollBar> m_scrollBar;
    int m_showAllMembers = 1;
};

#pragma GCC visibility pop
