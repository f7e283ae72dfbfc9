// The date text of a message: its received date "YYYY/MM/DD HH:MM" as "MM/DD/YYYY hh:mm AM".
#pragma once

#include "win/types.h"

#pragma GCC visibility push(hidden)

// Minimum size of the buffer FormatMessageDate writes.
constexpr int kMessageDateSize = 20;

// Writes the date text of date into buffer (at least kMessageDateSize bytes) and returns buffer.
// Morning hours keep their two digits ("09:05 AM", midnight "00:10 AM"); afternoon hours lose the
// leading zero ("1:45 PM", noon "12:30 PM"). A date not in the form (too short, a non-digit where
// a digit belongs, an hour above 23) gives its own text cut to 19 characters; a null date "".
LPSTR FormatMessageDate(LPCSTR date, LPSTR buffer);

#pragma GCC visibility pop
