// The host's Go To Date dialog: one field taking the day as YYYY-MM-DD, filled with the current
// day. A text that names no day is refused with a box and the dialog stays open.
#pragma once

#include "win/types.h"

namespace corvan {

constexpr int kGoToDateDialog = 530;
constexpr int kGoToDateField = 101;

// The day chosen, 0 when the person cancelled.
LONG AskForDay(HWND owner, LONG current);

}  // namespace corvan
