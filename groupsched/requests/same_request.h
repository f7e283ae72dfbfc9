// Whether two records stand for the same request, and for the same invitee of it. Each key of
// the request files is shared by the records of several requests (one maker, day and slot; one
// invitee, day and slot; one day, slot and description), so a walk under a key tells its
// records apart with these.
#pragma once

#include <string>

#include "groupsched/data/records/wg_appointment.h"
#include "groupsched/requests/applied_requests.h"
#include "groupsched/requests/invitee.h"
#include "groupsched/data/records/wg_request.h"

// The request numbers agree. A number is its maker's own serial: the maker is the key's to fix.
bool SameRequest(const WGREQUEST& a, const WGREQUEST& b);
// The appointment carries the request's number: it was entered or published from it.
bool SameRequest(const WGREQUEST& request, const WGAPPOINTMENT& appointment);
// The request numbers agree, and so do the day, the start slot and the description: the request
// as the inbox lists it, so that a moved or retitled request is another entry.
bool SameRequestAndSlot(const WGREQUEST& a, const WGREQUEST& b);
// The applied record names the request: the request number and the maker agree.
bool SameRequestAndMaker(const AppliedRequest& applied, const WGREQUEST& request);

// The invitee names agree over the whole name field, up to its first NUL: blanks count, and
// names alike in the first 30 characters (which share a maker key) are told apart.
bool SameInvitee(const WGREQUEST& a, const WGREQUEST& b);
bool SameInvitee(const WGREQUEST& record, const SInvitee& invitee);
// Two member names are one as the site's keys hold them: over 32 characters, blank-padded, so
// trailing blanks do not count.
bool SameKeyedName(const std::string& a, const std::string& b);
