// The request as a remote invitee reads it: the text of a mailed request, and the start and end of
// a meeting request.
#pragma once

#include "groupsched/data/records/wg_request.h"

// Room for a text of FormatSlotRange, NUL included.
constexpr int kSlotRangeTextSize = 32;

// "Appointment Request:", the description, date, time and attendance lines, then the notes, the
// other invitees and the statement, each only when there is one; lines end with a line feed. A
// new movable block holding the text and its NUL; 0 when no memory can be had.
HGLOBAL BuildRequestText(const WGREQUEST* request, HGLOBAL notes, LONG notesLength, HGLOBAL inviteeList,
                         LONG listLength, const char* statement);
// The start and end slots of the day as "YYYY/MM/DD HH:MM"; an end past midnight is on the
// following day.
void FormatSlotRange(LONG day, SHORT startSlot, SHORT length, char* startOut, char* endOut);
