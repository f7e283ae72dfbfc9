// Entering a request into the user's host schedule, its notes followed by its invitee list.
#pragma once

#include "groupsched/data/records/wg_request.h"
#include "win/windows.h"

// Adds the host appointment; when the host took it, its id becomes the request's host id and the
// request's appointment is published to the site. The host's result, 0 when refused.
LONG AddAppointmentWithInvitees(int workgroupIndex, WGREQUEST* request);
