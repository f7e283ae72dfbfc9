// Mailing a request to a remote invitee: as a meeting request when he was resolved through the
// Simple MAPI service and the module's meeting log-on succeeded, else as a text message. The
// request is mailed with the invitee's own attendance.
#pragma once

#include "groupsched/requests/invitee.h"
#include "groupsched/data/records/wg_request.h"

// 0 when it was not sent (also for a service other than 0 and 1).
BOOL SendRequestByMail(const WGREQUEST* request, SInvitee* invitee, HGLOBAL notes, LONG notesLength,
                       HGLOBAL inviteeList, LONG listLength);
BOOL SendRequestAsMeeting(const WGREQUEST* request, SInvitee* invitee, HGLOBAL notes, LONG notesLength,
                          HGLOBAL inviteeList, LONG listLength);
BOOL SendRequestAsText(const WGREQUEST* request, SInvitee* invitee, HGLOBAL notes, LONG notesLength,
                       HGLOBAL inviteeList, LONG listLength);
