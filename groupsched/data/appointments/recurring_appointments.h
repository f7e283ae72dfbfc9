// The site's recurring files wgrecur.fil and wgrecur.k1 (lock byte 4): each member's recurring
// appointments, expanded into entries for a day and deleted with their notes.
#pragma once

#include <vector>

#include "groupsched/data/filelayer/locking_indexed_data_file.h"
#include "groupsched/data/records/wg_recurring_appt.h"
#include "win/windows.h"

extern "C" {

// By the openers' pattern, lock byte 4 taken (waiting).
CLOCKINGINDEXEDDATAFILE* OPENRECURAPPTFILES(const char* sitePath);
void CLOSERECURAPPTFILES(CLOCKINGINDEXEDDATAFILE* files);

// Adds the record (state 0) with its key; 1, or 0 when the files do not open or the add fails.
BOOL SaveRecurringAppt(const char* sitePath, WGRECURRINGAPPT* record);
// Deletes the member's records with their notes in wgmemo.fil; 1, or 0 when the files do not open
// or a record cannot be read or deleted.
BOOL DeleteMemberRecurringAppts(const char* sitePath, const char* member);

}  // extern "C"

// Appends an entry for each of the member's patterns that falls on the date, unless the array
// already holds one with its recurring id; the caller owns the new entries. The array's size.
int ExpandRecurringAppts(int workgroupIndex, const char* member, LONG date, std::vector<WGAPPOINTMENT*>& appointments);
