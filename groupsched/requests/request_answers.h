// The invitee's answers to a request: accepting it into his schedule, or rejecting it. Each
// writes the record back, through the caller's open request files or through files opened for
// the purpose.
#pragma once

#include "groupsched/requests/request_files.h"
#include "groupsched/requests/wg_request.h"

// Removes the requested site entry and enters the request: status 2 when entered; otherwise a
// conflict (access level 1, status 1, dialog 141 queued). 1 when entered and written back.
SHORT AcceptRequest(int workgroupIndex, WGREQUEST* request, LONG recordNumber, CREQUESTFILES* files);
// Status 3, the requested site entry removed, the record written back.
void RejectRequest(int workgroupIndex, WGREQUEST* request, LONG recordNumber, CREQUESTFILES* files);
