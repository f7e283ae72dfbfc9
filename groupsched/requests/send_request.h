// Sending an edited request as a change: the removed invitees' records become deletions, the
// outbox entry moves to its new key, and every member invitee's record is rewritten or added.
#pragma once

#include "afx/cstring.h"
#include "groupsched/requests/invitee.h"
#include "groupsched/requests/request_draft.h"
#include "win/windows.h"

// Cancels the removed invitees, then moves the user's outbox entry of the request (found by its
// old day, slot and description and its request number) to the new day, slot, length and
// description (an empty description keeps the old one), with action change and status new, and
// delivers the request to every invitee. Nothing is sent (FALSE) when the request files are busy,
// the outbox list does not open or the request is not in it. Remote invitees are not mailed yet:
// they get nothing.
BOOL SendRequest(LONG day, SHORT startSlot, SHORT length, BOOL sendInviteeList, CString* description,
                 CRequestDraft* draft);

// Stores the draft's request as the member invitee's record: replacing his old record (keeping its
// access level and host id) when the remembered record number still names it, else as a new
// invitee with the access level of the user's connection to him; then his site appointment moves
// to the request's, marked requested. The result of StoreRequest or ReplaceRequest; 0 when the
// request files do not open.
SHORT DeliverRequestToMember(SInvitee* invitee, HGLOBAL list, LONG listLength, CRequestDraft* draft);

// Turns the site records of the draft's removed invitees into deletions (action delete, status
// new), removes their site appointments and raises their new-request flags. Stops at the first
// invitee whose request or member files do not open.
void CancelRemovedInvitees(CRequestDraft* draft);
