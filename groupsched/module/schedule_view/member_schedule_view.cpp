/*
 * Builds the child windows of the schedule view, places them for each new size or splitter
 * position, and keeps the shown part of the day in step with the horizontal bar. The list and the
 * grid work on the one entry vector owned here, so a row number in either is an index into it.
 * Which slots are visible lies in the shared schedule metrics: layout, scrolling and the jump to a
 * time write the first and end slot there, and the grid takes its geometry from them. Entries must
 * outlive the children that point to them.
 */
#include "groupsched/module/schedule_view/member_schedule_view.h"

#include <algorithm>
#include <ctime>

#include "afx/globals.h"
#include "afx/message_map.h"
#include "groupsched/data/settings/integer_setting.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/schedule_view/schedule_grid.h"
#include "groupsched/module/schedule_view/schedule_metrics.h"
#include "groupsched/module/schedule_view/time_header.h"
#include "groupsched/module/schedule_view/workgroup_list_box.h"
#include "groupsched/module/widgets/splitter_bar.h"
#include "groupsched/module/widgets/time_header_bottom.h"

namespace {

using teamcal::kHeaderBandHeight;
using teamcal::kSlotsPerDay;
using teamcal::SharedScheduleMetrics;

// The slot of the local time of day.
int SlotOfTime(std::time_t seconds) {
    // Quarters are counted from local midnight and the rest is cut off: 14:37 gives 37 / 15 = 2
    // plus 14 * 4 = 56, slot 58.
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_min / 15 + local.tm_hour * 4;
}

void Line(HDC dc, int x1, int y1, int x2, int y2, int pen) {
    // Stock pens are not deleted; the old pen goes back so that the caller's context is left as it
    // was. LineTo leaves out the end point, which the callers' coordinates allow for.
    HGDIOBJ old = ::SelectObject(dc, ::GetStockObject(pen));
    ::MoveToEx(dc, x1, y1, nullptr);
    ::LineTo(dc, x2, y2);
    ::SelectObject(dc, old);
}

}  // namespace

BEGIN_MESSAGE_MAP(CMemberScheduleView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_HSCROLL()
    ON_MESSAGE(UM_DELETEAPPOINTMENT, OnDeleteAppointment)
    ON_MESSAGE(UM_SCROLLTOTIME, OnScrollToTime)
    ON_CONTROL(SBN_MOVED, IDC_VIEW_SPLITTER, OnSplitterMoved)
    ON_LBN_SELCHANGE(IDC_WORKGROUP_LIST, OnListSelectionChanged)
END_MESSAGE_MAP()

// A negative NAME WIDTH (edited by hand) gives a list of no width rather than a broken layout.
CMemberScheduleView::CMemberScheduleView() : m_nameWidth(std::max(ReadIntegerSetting(kNameWidth), 0)) {}

// The width is written here, after any splitter move. Entries remain only if OnDestroy has not
// run, since that empties the vector and so prevents a second delete.
CMemberScheduleView::~CMemberScheduleView() {
    WriteIntegerSetting(kNameWidth, m_nameWidth);
    for (CWorkgroupEntry* entry : m_entries) delete entry;
}

BOOL CMemberScheduleView::Create(CWnd* parent, UINT id, const RECT& rect) {
    // The class has no background brush, so Windows erases nothing; OnPaint fills the areas no
    // child covers.
    LPCSTR className = AfxRegisterWndClass(0, ::LoadCursor(HINSTANCE(), IDC_ARROW));
    return CWnd::Create(className, "", WS_CHILD | WS_VISIBLE, rect, parent, id);
}

int CMemberScheduleView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    const int cx = lpCreateStruct->cx;
    const int cy = lpCreateStruct->cy;
    const int barHeight = ::GetSystemMetrics(SM_CYHSCROLL);
    const int gridLeft = m_nameWidth + kViewSplitterWidth;
    const int rowHeight = SharedScheduleMetrics().rowHeight;

    // These rectangles hold edges, whereas LayOut passes widths and heights to MoveWindow.
    m_timeHeader = std::make_unique<CTimeHeader>();
    m_timeHeader->Create(this, CRect(gridLeft, kHeaderBandHeight - rowHeight, cx, kHeaderBandHeight));
    m_list = std::make_unique<CWorkgroupListBox>(&m_entries);
    m_list->Create(this, CRect(0, kHeaderBandHeight, m_nameWidth, cy));
    // The list must exist before the grid, which takes its row height from the list's item height
    // so that both stay level row by row.
    m_grid = std::make_unique<CScheduleGrid>();
    m_grid->Create(this, CRect(gridLeft, kHeaderBandHeight, cx, cy - barHeight), m_list->GetItemHeight(0),
                   &m_entries);
    m_splitter = std::make_unique<CSplitterBar>();
    m_splitter->Create(this, IDC_VIEW_SPLITTER, CSplitterBar::kVertical, CRect(m_nameWidth, 0, gridLeft, cy),
                       kHeaderBandHeight);
    m_scrollBar = std::make_unique<CScrollBar>();
    m_scrollBar->Create(WS_CHILD | WS_VISIBLE | SBS_HORZ | SBS_BOTTOMALIGN, CRect(gridLeft, cy - barHeight, cx, cy),
                        this, IDC_HORIZONTAL_SCROLL);

    // The query captures this view, so OnDestroy has to clear it. It answers in screen
    // coordinates, and with nothing while the header has no window.
    teamcal::SetTimeHeaderBottomQuery([this]() -> std::optional<int> {
        if (!m_timeHeader || !m_timeHeader->m_hWnd) return std::nullopt;
        CRect rect;
        m_timeHeader->GetWindowRect(&rect);
        return rect.bottom;
    });
    teamcal::RegisterShownSchedules(this);
    // Sent last, because the handler reads the grid's width and moves the scroll bar. Bit 0 of the
    // first parameter must be set or the message is ignored.
    SendMessage(UM_SCROLLTOTIME, 1, static_cast<LPARAM>(::ClockTime(nullptr)));
    return 0;
}

void CMemberScheduleView::DestroyChildren() {
    // The window goes before its object, and a child whose window was never created is simply
    // released. The pointers end up null, which is what LayOut, SetColors and the scroll handlers
    // test.
    auto destroy = [](auto& child) {
        if (child && child->m_hWnd) child->DestroyWindow();
        child.reset();
    };
    destroy(m_list);
    destroy(m_grid);
    destroy(m_timeHeader);
    destroy(m_splitter);
    destroy(m_scrollBar);
}

void CMemberScheduleView::OnDestroy() {
    // Another view may have registered since; only this view's own registration is withdrawn.
    if (teamcal::RegisteredShownSchedules() == this) teamcal::RegisterShownSchedules(nullptr);
    teamcal::ClearTimeHeaderBottomQuery();
    // The children go before the entries: the grid clears its selection while it is destroyed and
    // looks up the selected entry to do so, which would read a deleted object in the other order.
    DestroyChildren();
    for (CWorkgroupEntry* entry : m_entries) delete entry;
    m_entries.clear();
    CWnd::OnDestroy();
}

CScrollBar* CMemberScheduleView::GetScrollBarCtrl(int nBar) const {
    return nBar == SB_HORZ ? m_scrollBar.get() : nullptr;
}

void CMemberScheduleView::SetColors(const COLORREF* colours) {
    if (!m_grid) return;
    m_grid->SetColors(colours);
    m_grid->Invalidate(TRUE);
}

void CMemberScheduleView::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    LayOut();
}

void CMemberScheduleView::OnSplitterMoved() {
    m_nameWidth = m_splitter->GetPosition();
    LayOut();
}

int CMemberScheduleView::VisibleSlots() const {
    CRect grid;
    m_grid->GetClientRect(&grid);
    // Whole columns only: with columns 10 pixels wide, a grid of 405 pixels shows 40 slots.
    return std::min(grid.Width() / SharedScheduleMetrics().columnWidth, kSlotsPerDay);
}

void CMemberScheduleView::LayOut() {
    if (!m_grid || !m_list) return;
    CRect client;
    GetClientRect(&client);
    const int barHeight = ::GetSystemMetrics(SM_CYHSCROLL);
    const int gridLeft = m_nameWidth + kViewSplitterWidth;
    const int rowHeight = SharedScheduleMetrics().rowHeight;
    // Painting is held back until all children are in place, then everything is drawn once.
    SetRedraw(FALSE);
    // One pixel short of the row height, so the black line that PaintHeaderBand draws at the
    // bottom of the band is not covered.
    m_timeHeader->MoveWindow(gridLeft, kHeaderBandHeight - rowHeight, client.Width() - gridLeft, rowHeight - 1);
    m_splitter->MoveTo(CRect(m_nameWidth, 0, gridLeft, client.Height()));
    m_scrollBar->MoveWindow(gridLeft, client.Height() - barHeight, client.Width() - gridLeft, barHeight);
    m_list->MoveWindow(0, kHeaderBandHeight, m_nameWidth, client.Height() - barHeight - kHeaderBandHeight);
    m_grid->MoveWindow(gridLeft, kHeaderBandHeight, client.Width() - gridLeft,
                       client.Height() - barHeight - kHeaderBandHeight);
    // The list may have changed its top line when it was resized; the grid follows it before its
    // range is computed.
    m_grid->SetTopRow(m_list->GetTopIndex());
    m_grid->UpdateScrollRange();

    teamcal::ScheduleMetrics& metrics = SharedScheduleMetrics();
    // Read only after the grid has been moved and its vertical range set, since both can change
    // its client width.
    const int visible = VisibleSlots();
    // A wider view must not run past midnight: with 96 slots, first slot 70 and 40 visible, the
    // first slot moves back to 56 and the end is 96.
    if (metrics.firstSlot + visible > kSlotsPerDay) {
        metrics.endSlot = kSlotsPerDay;
        metrics.firstSlot = kSlotsPerDay - visible;
    } else {
        metrics.endSlot = metrics.firstSlot + visible;
    }
    // The highest position is the first slot of the last full view, 56 for 40 visible slots of 96.
    m_scrollBar->SetScrollRange(0, std::max(kSlotsPerDay - visible, 0), FALSE);
    m_scrollBar->SetScrollPos(metrics.firstSlot);
    SetRedraw(TRUE);
    Invalidate(TRUE);
}

LRESULT CMemberScheduleView::OnScrollToTime(WPARAM wParam, LPARAM lParam) {
    if ((wParam & 1) == 0 || !m_grid) return 0;
    const int slot = SlotOfTime(static_cast<std::time_t>(lParam));
    const int visible = VisibleSlots();
    // A time within the first half view leaves the position alone. Otherwise the time is centred:
    // slot 58 with 40 visible starts the view at 38, and late times stop at the last full view.
    if (visible / 2 >= slot) return 0;
    teamcal::ScheduleMetrics& metrics = SharedScheduleMetrics();
    metrics.firstSlot = std::min(slot - visible / 2, kSlotsPerDay - visible);
    metrics.endSlot = std::min(metrics.firstSlot + visible, kSlotsPerDay);
    m_scrollBar->SetScrollPos(metrics.firstSlot, TRUE);
    return 0;
}

void CMemberScheduleView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    CWnd::OnHScroll(nSBCode, nPos, pScrollBar);
    if (!m_grid) return;
    teamcal::ScheduleMetrics& metrics = SharedScheduleMetrics();
    const int visible = VisibleSlots();
    int first = metrics.firstSlot;
    switch (nSBCode) {
        case SB_LINELEFT: --first; break;
        case SB_LINERIGHT: ++first; break;
        case SB_PAGELEFT: first -= visible; break;
        case SB_PAGERIGHT: first += visible; break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: first = static_cast<int>(nPos); break;
        case SB_LEFT: first = 0; break;
        case SB_RIGHT: first = kSlotsPerDay - visible; break;
        default: break;
    }
    if (first == metrics.firstSlot) return;
    // The cases above may overshoot either end; the limit is applied once here. A page right from
    // 38 with 40 visible asks for 78 and gets 56.
    metrics.firstSlot = std::max(std::min(first, kSlotsPerDay - visible), 0);
    metrics.endSlot = std::min(metrics.firstSlot + visible, kSlotsPerDay);
    m_scrollBar->SetScrollPos(metrics.firstSlot, TRUE);
    m_grid->Invalidate(TRUE);
    m_timeHeader->Invalidate(TRUE);
}

void CMemberScheduleView::OnListSelectionChanged() {
    // Clearing also resets the selected row, so the new row has to be set afterwards; without a
    // list selection the grid keeps none.
    m_grid->ClearSelection();
    const int selected = m_list->GetCurSel();
    if (selected != LB_ERR) m_grid->SetSelectedRow(selected);
}

void CMemberScheduleView::PaintHeaderBand(HDC dc, const CRect& client) {
    // White along the top and left with black at the bottom makes the band look raised.
    RECT band{client.left, client.top, client.right, client.top + kHeaderBandHeight};
    ::FillRect(dc, &band, static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH)));
    Line(dc, band.left, band.bottom - 1, band.right - 1, band.bottom - 1, BLACK_PEN);
    Line(dc, band.left, band.top, band.right, band.top, WHITE_PEN);
    Line(dc, band.left, band.top, band.left, band.bottom - 1, WHITE_PEN);
    RECT text{band.left, band.top + 1, m_nameWidth - 1, band.bottom};
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    ::DrawText(dc, teamcal::kMemberColumnTitle, -1, &text, DT_SINGLELINE | DT_VCENTER);
    ::SetBkMode(dc, oldMode);
}

void CMemberScheduleView::PaintCorner(HDC dc, const CRect& client) {
    // The list ends one scroll bar height above the bottom, and the bar starts right of the
    // splitter; this fills the space left under the list.
    RECT corner{0, client.bottom - ::GetSystemMetrics(SM_CYHSCROLL), m_nameWidth, client.bottom};
    ::FillRect(dc, &corner, static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH)));
    Line(dc, corner.left, corner.top, corner.right, corner.top, BLACK_PEN);
    Line(dc, corner.left, corner.bottom - 1, corner.left, corner.top + 1, WHITE_PEN);
    Line(dc, corner.left, corner.top + 1, corner.right - 1, corner.top + 1, WHITE_PEN);
}

void CMemberScheduleView::OnPaint() {
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    PaintHeaderBand(paint, client);
    PaintCorner(paint, client);
}
