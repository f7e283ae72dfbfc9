// The invitee's answers to a request: accepting it into his schedule, or rejecting it. Each
// writes the record back, through the caller's open request files or through files opened for
// the purpose.
#pragma once

#include "groupsched/requests/request_files.h"
#include "groupsched/data/records/wg_request.h"

// Removes the requested site entry and enters the request (a change of an appointment entered
// before rewrites it): status 2 when entered; otherwise a conflict (access level 1, status 1,
// dialog 141 queued). 1 when entered and written back. A withdrawal accepted removes the
// appointment it entered and its record: 1 unless the request files do not open.
SHORT AcceptRequest(int workgroupIndex, WGREQUEST* request, LONG recordNumber, CREQUESTFILES* files);
// Status 3, the requested site entry removed, the record written back. A withdrawal rejected
// keeps the appointment in the schedule and published.
void RejectRequest(int workgroupIndex, WGREQUEST* request, LONG recordNumber, CREQUESTFILES* files);
// The request view template the user answers the request in: the withdrawal notice with Remove
// and Keep for a deletion, else Confirm and Reject.
int AnswerTemplateFor(const WGREQUEST& request);
