// The offline logs in the host's data set (the host notes database): the appointment log
// "wglog fil"/"wglog k1" and the request log "WGREQLOG FIL"/"WGREQLOG K1". Changes made while the
// user is not logged in to the site wait there until they are replayed.
#pragma once

#include "groupsched/data/filelayer/indexed_data_file.h"
#include "groupsched/data/publishing/wg_log_record.h"
#include "win/windows.h"

constexpr WORD kRequestLogRecordLength = 489;

extern "C" {

// The open log, which the caller deletes; null when a handle is 0.
CIndexedDataFile* OpenAppointmentLog();
CIndexedDataFile* OpenRequestLog();

// Adds a record of the appointment (null: none), the workgroup and the action with the current
// time; the new record's number, 0 when the log did not open or the add failed.
LONG LogAppointmentOffline(const WGAPPOINTMENT* appointment, int workgroupIndex, SHORT action);

}  // extern "C"

// Applies the workgroup's logged changes to the site in the order logged (adds saved, deletes
// deleted) and removes each applied record from the log. A change the site refuses stays logged
// and ends the replay. The number applied; -1 when the log did not open.
int ReplayAppointmentLog(int workgroupIndex);
