// Writing one invitee's request record to the site, or to the request log while offline.
#pragma once

#include "groupsched/data/records/wg_request.h"
#include "win/windows.h"

extern "C" {

// Writes the invitee's record with its own copies of the notes and the invitee list (memo ids -1
// when none was written), tagged with the maker's key for that invitee when he has one, and with a
// raise flag sets the invitee's new-request flag when he is a member. 1 when stored (or logged
// offline), 0 when the request files do not open or the request has no request number.
SHORT StoreRequest(int workgroupIndex, WGREQUEST* request, HGLOBAL notes, LONG notesLength, HGLOBAL list,
                   LONG listLength, SHORT raiseFlag);
// DeleteRequestRecord of the old record, then StoreRequest of the new; StoreRequest's result.
SHORT ReplaceRequest(int workgroupIndex, const WGREQUEST* oldRequest, WGREQUEST* request, HGLOBAL notes,
                     LONG notesLength, HGLOBAL list, LONG listLength, SHORT raiseFlag);
// Adds a WGREQLOGRECORD to the request log, the blocks stored as host notes; 1 when logged.
SHORT LogRequestOffline(int workgroupIndex, const WGREQUEST* request, HGLOBAL notes, LONG notesLength,
                        HGLOBAL list, LONG listLength, SHORT raiseFlag);

}  // extern "C"
