// Quarter-hour slots as text: slot 0 is midnight, 95 is 23:45, 96 the end of the day; a duration
// is a count of slots.
#pragma once

#include "afx/cstring.h"

// The number of items of a start-time list: one per slot of the day.
constexpr int kStartTimeItems = 96;
// Room for any text below, NUL included.
constexpr int kSlotTextSize = 16;

// The slot's clock time, "12:00am", "1:15pm"; returns buffer.
char* FormatSlotTime(int slot, char* buffer);
// The same into a string.
void FormatSlotTimeString(int slot, CString& string);
// A duration: ":15", ":45", "1:00", "2:30" (0 or fewer slots count as 1).
void FormatSlotLength(int slots, CString& string);
// Item slot of a start-time list: "Midnight", "12:15 am", ..., "Noon", ..., "11:45 pm"; the 1 am
// item reads "1:00  am". Returns buffer.
char* FormatStartTimeItem(int slot, char* buffer);
