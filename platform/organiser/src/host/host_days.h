// The host's days as text: the YYYY-MM-DD form that scripts and the Go To Date dialog take, and
// the short form the status bar shows ("Fri 14 Mar 2025").
#pragma once

#include <string>

#include "win/types.h"

namespace corvan {

// The day number of a YYYY-MM-DD text, 0 when the text is not that form or names no real day.
LONG ParseDayText(const std::string& text);
// The day as YYYY-MM-DD.
std::string DayText(LONG day);
// The day as the status bar shows it: weekday, day, month and year.
std::string DayCaption(LONG day);

}  // namespace corvan
