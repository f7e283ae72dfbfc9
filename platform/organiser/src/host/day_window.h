// The host's window of the current day's records: the appointments of the host database on the
// host's day, one row each, in the order of the day. A person drags a record out of it with the
// mouse: a press on its row takes it up, the cursor shows over each window whether the window
// takes it (KVDRAG's query), and the release drops it there, as the script's drag line does.
#pragma once

#include "win/types.h"

namespace corvan {

class OrganiserHost;

constexpr char kDayWindowCaption[] = "Day's Records";
// The rows: a heading with the day, then one row per appointment.
constexpr int kDayWindowRowHeight = 18;

// Shows the host's day window, made beside the frame on first use; returns it.
HWND ShowDayWindow(OrganiserHost& host);
// The day window, null before it is first shown.
HWND DayWindow();
// Shows the day's records again (the day or its appointments changed), when the window is made.
void RefreshDayWindow();

}  // namespace corvan
