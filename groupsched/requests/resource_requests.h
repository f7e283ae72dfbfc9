// The requests addressed to the resources the user owns, processed by his module under the site
// lock: each resource's new-request flag cleared, its new requests booked or listed, its changes
// and deletions applied to the bookings.
#pragma once

#include "win/windows.h"

// 1 when a resource of the user has its new-request flag set; 0 also when the site lock is busy.
SHORT HasPendingResourceRequests();
// Clears the flags of the user's resources and processes the requests of every one of them; 1
// when any flag was set. Nothing (0) when the site lock is busy: the flags stay set.
SHORT ProcessResourceRequests();
// The requests addressed to the resource, walked in the invitee index by its whole name.
void ProcessRequestsForResource(short workgroupIndex, const char* resource);
