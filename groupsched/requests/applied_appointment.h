// The group appointment a request entered into the user's host schedule, changed or removed as
// the request's maker asks, once the change or deletion may be acted on.
#pragma once

#include "groupsched/data/records/wg_request.h"

// Rewrites it for the request's day, slot, length and notes and publishes it to the site; true
// when saved. When the host refuses, the old appointment goes too (host id 0 when it went), the
// request becomes a conflict (access level 1, status 1) and dialog 141 is queued.
bool RewriteAppliedAppointment(int workgroupIndex, WGREQUEST& request);
// Removes the request's site entry and the host appointment it entered, with the user's record
// of where that appointment came from.
void RemoveAppliedAppointment(const WGREQUEST& request);
