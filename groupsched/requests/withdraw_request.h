// The organiser's withdrawal of a request he sent.
#pragma once

#include "groupsched/data/records/wg_request.h"

// With notice every invitee's record becomes a deletion (action 1, status 0) and his new-request
// flag is raised, so his next update removes what was applied; without, the records and their
// memos go at once and the invitees' schedules keep what was applied. Then the outbox entry of
// the request goes: 1 when it was found. 0 without the site lock or when the member or request
// files do not open (busy), leaving everything.
SHORT WithdrawRequest(const WGREQUEST* request, SHORT notifyInvitees);
