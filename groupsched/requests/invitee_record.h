// The site record that an invitee's remembered record number names, read only when it is still
// that invitee's record of that request: a record number outlives its record, and the number can
// be given again to another request's record.
#pragma once

#include "groupsched/requests/invitee.h"
#include "groupsched/requests/request_files.h"
#include "groupsched/data/records/wg_request.h"

// True when the invitee has a record number and the live record there is of the same request and
// the same invitee; the record is then in *record.
bool ReadInviteeRecord(const CREQUESTFILES& files, const SInvitee& invitee, const WGREQUEST& request,
                       WGREQUEST* record);
