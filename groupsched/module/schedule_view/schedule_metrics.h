// The measures that the schedule view, its time header and its grid share: the width of one
// quarter-hour column and the height of one row (both from the module window's font, measured
// when the module window is made), and the range of slots the grid shows.
#pragma once

namespace teamcal {

constexpr int kSlotsPerDay = 96;
// The band above the list and the grid that holds "Member" and the time header.
constexpr int kHeaderBandHeight = 18;

struct ScheduleMetrics {
    int columnWidth = 8;  // pixels per quarter hour
    int rowHeight = 16;   // one list line and one grid row
    int firstSlot = 0;    // the slot at the grid's left edge
    int endSlot = 95;     // first slot + visible columns, at most 96
};

// The one set of measures of the module.
ScheduleMetrics& SharedScheduleMetrics();

}  // namespace teamcal
