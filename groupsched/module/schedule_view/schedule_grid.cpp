// The grid's life, geometry, selection and scrolling. Painting, the mouse and the keys have files
// of their own (schedule_grid_paint.cpp, schedule_grid_mouse.cpp, schedule_grid_keys.cpp).
#include "groupsched/module/schedule_view/schedule_grid.h"

#include <algorithm>

#include "afx/globals.h"
#include "afx/message_map.h"
#include "groupsched/data/state/host_handles.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/schedule_view/appt_info_dlg.h"
#include "groupsched/module/schedule_view/schedule_metrics.h"
#include "host/kvapi.h"

BEGIN_MESSAGE_MAP(CScheduleGrid, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_SETFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CScheduleGrid::CScheduleGrid() = default;

// Defined here, where CApptInfoDlg is a complete type, as the unique_ptr to it needs for deletion;
// the header only declares that class.
CScheduleGrid::~CScheduleGrid() = default;

BOOL CScheduleGrid::Create(CWnd* parentView, const RECT& rect, int rowHeight, WorkgroupEntries* entries) {
    // Set before the window is created, because creation already sends messages whose handlers use
    // the row height and the entries. The vector stays the view's; the grid only keeps the
    // pointer.
    m_rowHeight = rowHeight;
    m_entries = entries;
    m_selectedRow = -1;
    m_selectedAppointment = -1;
    m_topRow = 0;
    LPCSTR className = AfxRegisterWndClass(0, ::LoadCursor(HINSTANCE(), IDC_ARROW));
    return CWnd::Create(className, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_VSCROLL, rect, parentView,
                        IDC_SCHEDULE_GRID);
}

int CScheduleGrid::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    {
        // The selection handles are as wide as an average character. The inner block releases the
        // device context as soon as it is measured.
        CClientDC dc(this);
        TEXTMETRIC metrics;
        dc.GetTextMetrics(&metrics);
        m_handleSize = metrics.tmAveCharWidth;
    }
    COLORREF colours[KVAPI_COLOUR_COUNT] = {};
    kvapi_colour_table(static_cast<WORD>(GetHostDatabase()), colours, 0, 0);
    SetColors(colours);
    m_arrowCursor = ::LoadCursor(HINSTANCE(), IDC_ARROW);
    return 0;
}

void CScheduleGrid::OnDestroy() {
    // Both need the window, so they come before the base class's handling; clearing the selection
    // also reads the entries, which must still exist.
    ClosePopup();
    ClearSelection();
    for (CBrush& brush : m_brushes) brush.DeleteObject();
    CWnd::OnDestroy();
}

void CScheduleGrid::SetColors(const COLORREF* colours) {
    for (int kind = 0; kind < kAppointmentKinds; ++kind) {
        // Runs at creation and again whenever the view passes on new colours, so the old brush is
        // freed before its object takes another.
        m_brushes[kind].DeleteObject();
        m_brushes[kind].CreateSolidBrush(colours[kind]);
    }
    m_hatchBrush.DeleteObject();
    m_hatchBrush.CreateHatchBrush(HS_FDIAGONAL, colours[2]);
}

int CScheduleGrid::EntryCount() const { return m_entries ? static_cast<int>(m_entries->size()) : 0; }

CWorkgroupEntry* CScheduleGrid::EntryAt(int row) const {
    // Any row outside the vector gives null, including the -1 that stands for no selection.
    return row >= 0 && row < EntryCount() ? (*m_entries)[static_cast<std::size_t>(row)] : nullptr;
}

CRect CScheduleGrid::RowRect(int row) const {
    // A row above the top gives an empty rectangle. With top row 3 and rows of 16 pixels, row 5
    // spans 32 to 48; rows below the client area are not cut off.
    const int r = row - m_topRow;
    if (r < 0) return CRect();
    CRect client;
    GetClientRect(&client);
    return CRect(client.left, r * m_rowHeight, client.right, (r + 1) * m_rowHeight);
}

CRect CScheduleGrid::BlockRect(int row, const WGAPPOINTMENT& appointment) const {
    const teamcal::ScheduleMetrics& metrics = teamcal::SharedScheduleMetrics();
    const int start = appointment.startSlot;
    int length = appointment.length;
    // A block ends at midnight at the latest: start 94 with length 4 is cut to 2 of the day's 96
    // slots.
    if (start < teamcal::kSlotsPerDay && start + length > teamcal::kSlotsPerDay) length = teamcal::kSlotsPerDay - start;
    CRect block = RowRect(row);
    // With first slot 32 and columns of 10 pixels, start 36 and length 4 give left 40 and right
    // 81. The left edge is negative for a block that starts before the visible part, and a length
    // of zero still takes one column.
    block.left = (start - metrics.firstSlot) * metrics.columnWidth;
    block.right = std::max(length, 1) * metrics.columnWidth + block.left + 1;
    return block;
}

WGAPPOINTMENT* CScheduleGrid::AppointmentAtPoint(CPoint point, int* row, int* index) const {
    // While the mouse is captured its points may lie outside the grid: they are over no cell.
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point) || m_rowHeight <= 0) return nullptr;
    const teamcal::ScheduleMetrics& metrics = teamcal::SharedScheduleMetrics();
    // The reverse of RowRect and BlockRect: with top row 3, rows of 16 and first slot 32, the
    // point (45, 40) is row 5, slot 36.
    const int at = point.y / m_rowHeight + m_topRow;
    CWorkgroupEntry* entry = EntryAt(at);
    // View-only access is level 0, so such rows never yield an appointment to select or show.
    if (entry == nullptr || entry->IsWorkgroup() || entry->accessLevel < 1) return nullptr;
    const int slot = point.x / std::max(metrics.columnWidth, 1) + metrics.firstSlot;
    // Beyond the last column of the day nothing is drawn, so nothing answers there.
    if (slot >= teamcal::kSlotsPerDay) return nullptr;
    int found = -1;
    WGAPPOINTMENT* appointment = entry->AppointmentAtSlot(slot, &found);
    if (appointment == nullptr) return nullptr;
    // The out arguments are written only on success; on null they keep what the caller put there.
    if (row != nullptr) *row = at;
    if (index != nullptr) *index = found;
    return appointment;
}

void CScheduleGrid::InvalidateRow(int row) {
    const CRect rect = RowRect(row);
    InvalidateRect(&rect, TRUE);
}

WGAPPOINTMENT* CScheduleGrid::GetSelectedAppointment() {
    CWorkgroupEntry* entry = EntryAt(m_selectedRow);
    return entry ? entry->AppointmentAt(m_selectedAppointment) : nullptr;
}

void CScheduleGrid::ClearSelection() {
    // The block is found through the two indexes, so it has to be invalidated before they are
    // reset. Without a window only the state is cleared.
    if (const WGAPPOINTMENT* selected = GetSelectedAppointment(); selected != nullptr && m_hWnd) {
        const CRect block = BlockRect(m_selectedRow, *selected);
        InvalidateRect(&block, TRUE);
    }
    m_selectedRow = -1;
    m_selectedAppointment = -1;
    m_selectionRect = CRect();
    m_leftHandle = CRect();
    m_rightHandle = CRect();
}

void CScheduleGrid::RecalcSelection(BOOL repaint) {
    const WGAPPOINTMENT* selected = GetSelectedAppointment();
    if (selected == nullptr) {
        ClearSelection();
        return;
    }
    m_selectionRect = BlockRect(m_selectedRow, *selected);
    const CRect& s = m_selectionRect;
    // Centres the handles vertically: a block 16 high with handles of 6 places them 5 below its
    // top.
    const int t = (s.Height() - m_handleSize) / 2 + s.top;
    m_leftHandle = CRect(s.left, t, s.left + m_handleSize, t + m_handleSize);
    m_rightHandle = CRect(s.right - m_handleSize, t, s.right, t + m_handleSize);
    if (repaint) InvalidateRect(&m_selectionRect, TRUE);
}

void CScheduleGrid::SetTopRow(int row) {
    if (row == m_topRow) return;
    m_topRow = row;
    // The rectangles depend on the top row, so they are recomputed after it changes. No repaint of
    // the block is asked for, as the whole grid is invalidated next.
    RecalcSelection(FALSE);
    Invalidate(TRUE);
}

void CScheduleGrid::UpdateScrollRange() {
    if (m_rowHeight <= 0) return;
    CRect client;
    GetClientRect(&client);
    // The added pixel lets a last row that lacks just one pixel count as shown: 30 entries in 159
    // pixels with rows of 16 give 30 - 10 = 20. The top row is the lower limit, so the position
    // set below stays in range.
    const int maximum = std::max(EntryCount() - (client.Height() + 1) / m_rowHeight, m_topRow);
    SetScrollRange(SB_VERT, 0, maximum, TRUE);
    SetScrollPos(SB_VERT, m_topRow, TRUE);
}

CWnd* CScheduleGrid::WorkgroupList() const {
    CWnd* view = GetParent();
    return view ? view->GetDlgItem(IDC_WORKGROUP_LIST) : nullptr;
}

void CScheduleGrid::TakeTopRowFromList() {
    CWnd* list = WorkgroupList();
    if (list == nullptr) return;
    // The list decides which line is on top; the grid copies it, so the two cannot drift apart.
    const LRESULT top = list->SendMessage(LB_GETTOPINDEX);
    if (top != LB_ERR) SetTopRow(static_cast<int>(top));
}

void CScheduleGrid::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) {
    Default();
    int minimum = 0;
    int maximum = 0;
    GetScrollRange(SB_VERT, &minimum, &maximum);
    const int p = GetScrollPos(SB_VERT);
    CRect client;
    GetClientRect(&client);
    const int page = m_rowHeight > 0 ? client.Height() / m_rowHeight : 0;
    int position = p;
    switch (nSBCode) {
    case SB_LINEUP: position = std::max(minimum, p - 1); break;
    case SB_LINEDOWN: position = std::min(maximum, p + 1); break;
    case SB_PAGEUP: position = std::max(minimum, p - page); break;
    case SB_PAGEDOWN: position = std::min(maximum, p + page); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: position = static_cast<int>(nPos); break;
    case SB_TOP: position = minimum; break;
    case SB_BOTTOM: position = maximum; break;
    default: break;
    }
    // The position is only a request to the list, which may stop earlier. Its actual top line is
    // read back, and then the bar is set to that row.
    if (CWnd* list = WorkgroupList()) list->SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(position));
    TakeTopRowFromList();
    UpdateScrollRange();
}

void CScheduleGrid::OnSetFocus(CWnd*) {
    Default();
    RecalcSelection(FALSE);
    Invalidate(TRUE);
}

void CScheduleGrid::OnSize(UINT, int, int) {
    Default();
    UpdateScrollRange();
}

BOOL CScheduleGrid::OnSetCursor(CWnd* pWnd, UINT, UINT) {
    // FALSE leaves the cursor of other windows to them; TRUE tells Windows that it has been set
    // here.
    if (pWnd == nullptr || pWnd->m_hWnd != m_hWnd) return FALSE;
    ::SetCursor(m_arrowCursor);
    return TRUE;
}
