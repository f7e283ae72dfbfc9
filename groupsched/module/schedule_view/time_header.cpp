/*
 * Paints the hour band from the shared measures, so that its ticks line up with the grid's
 * columns. The window keeps no state of its own: each paint reads the first slot, last slot and
 * column width afresh, so a change of these shows only after the band is invalidated.
 */
#include "groupsched/module/schedule_view/time_header.h"

#include <cstdio>
#include <cstring>

#include "afx/globals.h"
#include "afx/message_map.h"
#include "groupsched/core/slot_texts.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/schedule_view/schedule_metrics.h"
#include "host/kvapi.h"

namespace {

constexpr const char* kHeaderFace = "Helv";
constexpr int kHeaderPointSize = 8;
constexpr int kSlotsPerHour = 4;
constexpr int kNoonSlot = 48;

}  // namespace

BEGIN_MESSAGE_MAP(CTimeHeader, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CTimeHeader::Create(CWnd* parentView, const RECT& rect) {
    // No background brush is given, so Windows does not erase the band; OnPaint fills the whole
    // client area itself.
    LPCSTR className = AfxRegisterWndClass(0, ::LoadCursor(HINSTANCE(), IDC_ARROW));
    return CWnd::Create(className, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rect, parentView, IDC_TIME_HEADER);
}

void HourLabel(int slot, char* buffer, int size) {
    if (slot == 0 || slot == kNoonSlot) {
        std::snprintf(buffer, static_cast<std::size_t>(size), "%s", slot == 0 ? "M" : "N");
        return;
    }
    char time[kSlotTextSize];
    FormatSlotTime(slot, time);
    // Only the part before the colon is kept, so a text such as "9:00" becomes "9".
    if (char* colon = std::strchr(time, ':')) *colon = '\0';
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", time);
}

void CTimeHeader::OnPaint() {
    CPaintDC paint(this);
    HDC dc = paint;
    CRect client;
    GetClientRect(&client);
    HFONT font = kvapi_create_font(dc, kHeaderFace, 0, 0, kHeaderPointSize, 0);
    HGDIOBJ oldFont = font ? ::SelectObject(dc, font) : HGDIOBJ();
    ::FillRect(dc, &client, static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH)));
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    const teamcal::ScheduleMetrics& metrics = teamcal::SharedScheduleMetrics();
    const int height = client.Height();
    int x = 0;
    // The end slot is included, which draws the closing tick at the right edge. With columns 8
    // pixels wide and first slot 38, the first hour reached is slot 40, at x = 16.
    for (int slot = metrics.firstSlot; slot <= metrics.endSlot; ++slot, x += metrics.columnWidth) {
        const bool hour = slot % kSlotsPerHour == 0;
        ::MoveToEx(dc, x, hour ? height / 4 : height - height / 4, nullptr);
        ::LineTo(dc, x, height);
        // Slot 96 is divisible by 4 and gets a long tick, but it is the end of the day and has no
        // label.
        if (!hour || slot > teamcal::kSlotsPerDay - 1) continue;
        char label[kSlotTextSize];
        HourLabel(slot, label, sizeof label);
        RECT rect{x + 1, 0, x + kSlotsPerHour * metrics.columnWidth, height};
        ::DrawText(dc, label, -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    }
    ::SetBkMode(dc, oldMode);
    // A font must be selected out of the device context before it is deleted; when none could be
    // made, the context's own font was used.
    if (font) {
        ::SelectObject(dc, oldFont);
        ::DeleteObject(font);
    }
}
