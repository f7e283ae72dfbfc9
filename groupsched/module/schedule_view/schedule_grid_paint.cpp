// The grid's painting: the button-face ground, a grey line at every hour, and in each connected
// member's row his shown appointments as blocks outlined in black, filled in the colour of their
// kind or hatched while they are requested; the selected block carries a black square at each end.
#include <algorithm>

#include "groupsched/module/schedule_view/schedule_grid.h"
#include "groupsched/module/schedule_view/schedule_metrics.h"

namespace {

constexpr COLORREF kHourLineColour = RGB(127, 127, 127);
constexpr int kSlotsPerHour = 4;

}  // namespace

void CScheduleGrid::OnPaint() {
    CPaintDC dc(this);
    const CRect update(dc.m_ps.rcPaint);
    if (dc.m_ps.fErase) {
        CBrush face(::GetSysColor(COLOR_BTNFACE));
        dc.FillRect(&update, &face);
    }
    PaintHourLines(dc, update);
    for (int row = 0; row < EntryCount(); ++row) {
        CRect overlap;
        const CRect rowRect = RowRect(row);
        if (overlap.IntersectRect(&rowRect, &update)) PaintRow(dc, row);
    }
}

void CScheduleGrid::PaintHourLines(CDC& dc, const CRect& update) const {
    const teamcal::ScheduleMetrics& metrics = teamcal::SharedScheduleMetrics();
    CPen grey(PS_SOLID, 1, kHourLineColour);
    CPen* old = dc.SelectObject(&grey);
    const int step = kSlotsPerHour * metrics.columnWidth;
    for (int x = -(metrics.firstSlot % kSlotsPerHour) * metrics.columnWidth; x <= update.right && step > 0;
         x += step) {
        dc.MoveTo(x, update.top);
        dc.LineTo(x, update.bottom);
    }
    dc.SelectObject(old);
}

CBrush* CScheduleGrid::BrushFor(const WGAPPOINTMENT& appointment) {
    if (appointment.requested != 0) return &m_hatchBrush;
    const int kind = std::clamp<int>(appointment.kind, 0, kAppointmentKinds - 1);
    return &m_brushes[kind];
}

void CScheduleGrid::PaintRow(CDC& dc, int row) {
    const CWorkgroupEntry* entry = EntryAt(row);
    if (entry == nullptr || entry->IsWorkgroup() || entry->state != kMemberConnected) return;
    const int firstSlot = teamcal::SharedScheduleMetrics().firstSlot;
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    CBrush* oldBrush = nullptr;
    for (std::size_t i = 0; i < entry->appointments.size(); ++i) {
        const WGAPPOINTMENT* appointment = entry->appointments[i];
        if (appointment == nullptr || CWorkgroupEntry::IsHidden(*appointment)) continue;
        // An appointment of length 0 takes one column, as the hit test counts it.
        if (appointment->startSlot + std::max<int>(appointment->length, 1) <= firstSlot) continue;
        CBrush* brush = dc.SelectObject(BrushFor(*appointment));
        if (oldBrush == nullptr) oldBrush = brush;
        const CRect block = BlockRect(row, *appointment);
        dc.Rectangle(&block);
        if (row == m_selectedRow && static_cast<int>(i) == m_selectedAppointment) {
            if (m_selectionRect != block) RecalcSelection(FALSE);
            CBrush* black = CBrush::FromHandle(HBRUSH::FromValue(::GetStockObject(BLACK_BRUSH).value()));
            dc.FillRect(&m_leftHandle, black);
            dc.FillRect(&m_rightHandle, black);
        }
    }
    if (oldBrush != nullptr) dc.SelectObject(oldBrush);
    dc.SetBkMode(oldMode);
}
