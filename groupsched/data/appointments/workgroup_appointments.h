// The members' published schedules in the site's appointment file, and the notes that go with
// them between the host's notes file and the site's. The workgroup index selects only the site
// path, which all workgroups share.
#pragma once

#include <vector>

#include "groupsched/data/records/wg_appointment.h"
#include "host/host_records.h"
#include "win/windows.h"

extern "C" {

// Adds the entry (state 0) with its key; 1, or 0 when the files do not open or its day is
// outside the range the keys hold. Offline the entry goes to the appointment log instead (1 when
// it was logged).
BOOL SaveWorkgroupAppointment(int workgroupIndex, WGAPPOINTMENT* appointment);
// Publishes the live host records under the member's name, their notes copied to the site; 1, or
// 0 when the files do not open.
BOOL AddHostAppointments(int workgroupIndex, const char* member, const TAGAPPOINTSTRUCT* records, int count);
// Deletes the stored entry of the appointment's key with its host id and request number, and the
// note of that stored entry unless it is a group appointment, whose note the request still needs.
// 1 when an entry was deleted.
BOOL DeleteWorkgroupAppointment(int workgroupIndex, const WGAPPOINTMENT* appointment);
// Deletes the member's entries from firstDate to lastDate with their notes; group appointments
// only with includeGroup 1.
void DeleteMemberAppointments(const char* sitePath, const char* member, LONG firstDate, LONG lastDate,
                              BOOL includeGroup);
// Copies into a new note of wgmemo.fil; its id, or -1.
LONG CopyNoteToWorkgroup(LONG hostNoteId, int workgroupIndex);
// Copies into a new note of the host's notes file; its id, or 0.
LONG CopyNoteFromWorkgroup(int workgroupIndex, LONG noteId);

}  // extern "C"

// Appends a new record for each of the member's entries of the day; the caller owns them. The
// array's size.
int LoadMemberAppointments(int workgroupIndex, const char* member, LONG date,
                           std::vector<WGAPPOINTMENT*>& appointments);

// The host database whose notes file the note copies use (the module sets it at OPENMODULE);
// 0 until set.
WORD HostNotesDatabase();
void SetHostNotesDatabase(WORD db);
