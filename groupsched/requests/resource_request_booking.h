// What the resource owner's module does with one request addressed to a resource he owns: books
// it, moves its booking, or cancels it, and tells the owner in notices.
#pragma once

#include "groupsched/data/records/wg_request.h"

constexpr SHORT kResourceBookedNotice = 0;
constexpr SHORT kResourceCancelledNotice = 1;

// Whether the request is booked without asking the owner: he made it himself or its maker has
// full access, and in either case only with a tag that the owner's key for the resource proves.
bool MayBookAtOnce(const WGREQUEST& request);
// Books the request for the resource when allowed (host id = the booking's serial number, status
// 2, notice 0 when NOTIFYOFREQUEST is on); refused as taken: access level 1, status 1, dialog 141
// queued. Not booked, it is listed in the inbox. 1 when booked.
SHORT BookResourceForRequest(const char* resource, WGREQUEST* request, short workgroupIndex, LONG recordNumber);
// A change: a request never booked is booked as new (its inbox entry replaced); a booked one has
// its booking moved (status 2, no notice) when allowed as for a new one, else it waits in the
// inbox; moved to a taken time it is refused as above. 1 when moved or booked.
SHORT RescheduleResourceForRequest(const char* resource, WGREQUEST* request, short workgroupIndex,
                                   LONG recordNumber);
// A deletion: notice 1 when another user made it and NOTIFYOFREQUEST is on; the site entry and the
// booking go, or its inbox entry when it was never booked.
void CancelResourceForRequest(const char* resource, WGREQUEST* request, short workgroupIndex);
// Queues notice 0 (booked) or 1 (cancelled) of the request on the module window's notice queue.
void QueueResourceChangeNotice(const WGREQUEST* request, short kind);
