/*
 * Carries out one request for a resource on the bookings, the workgroup entry and the inbox.
 * Booking and moving pass through MayBookAtOnce; what is not allowed, or finds the time taken,
 * ends up in the inbox. The appointment's host id ties a request to its booking: zero means never
 * booked, and moving and cancelling choose their path by it. Results are set only in the caller's
 * request in memory, so the caller must write the record back afterwards.
 */
#include "groupsched/requests/resource_request_booking.h"

#include <cstdio>
#include <string>

#include "groupsched/core/slot_texts.h"
#include "groupsched/data/appointments/resource_bookings.h"
#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/settings/group_settings.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/requests/request_panes.h"
#include "groupsched/requests/request_queues.h"
#include "groupsched/requests/request_tag.h"
#include "host/kvapi.h"

namespace {

constexpr int kWorkgroup = 0;
constexpr int kNoticeSize = 256;

bool UserIsMaker(const WGREQUEST& request) { return request.IsMaker(LoginNameText().c_str()); }

void ListInInbox(const WGREQUEST& request, short workgroupIndex, LONG recordNumber) {
    // Without panes nothing is listed; the request itself is not changed by that.
    if (auto* panes = teamcal::ModuleRequestPanes()) panes->AddInboxItem(WGINBOXITEM(&request, workgroupIndex, recordNumber));
}

void RemoveFromInbox(const WGREQUEST& request) {
    if (auto* panes = teamcal::ModuleRequestPanes()) panes->RemoveInboxMatch(request);
}

// Taken at that time: the owner answers it himself from now on.
void Refuse(WGREQUEST& request) {
    // The lower level makes MayBookAtOnce fail for another user's request, and the seen status
    // makes a later pass of ProcessRequestsForResource list it without trying to book it again.
    request.accessLevel = kAccessReadOnly;
    request.status = kStatusSeen;
    QueueRequestDialog(IDD_REQUEST_CONFLICT, &request);
}

WGRESOURCEAPPT BookingOf(const char* resource, const WGREQUEST& request) {
    WGRESOURCEAPPT booking(resource, request.appointment);
    // Cleared in the booking only; the request's own appointment keeps its value.
    booking.appointment.requested = 0;
    return booking;
}

}  // namespace

// The access level is just a value in the record, so it can rule a request out but not let it in:
// the tag must match as well, also when the user is the maker. Without a key for the resource the
// answer is no.
bool MayBookAtOnce(const WGREQUEST& request) {
    if (!UserIsMaker(request) && request.accessLevel != kAccessFull) return false;
    auto key = teamcal::OwnKeyFor(request.appointment.Member());
    return key && HasValidTag(request, *key);
}

SHORT BookResourceForRequest(const char* resource, WGREQUEST* request, short workgroupIndex, LONG recordNumber) {
    if (!resource || !request) return 0;
    if (MayBookAtOnce(*request)) {
        WGRESOURCEAPPT booking = BookingOf(resource, *request);
        DeleteWorkgroupAppointment(kWorkgroup, &request->appointment);
        if (AddResourceAppointment(&booking) != 0) {
            // Later changes and deletions find the booking through this id. Left at zero, a change
            // would be booked a second time and a deletion would leave the booking in place.
            request->appointment.hostId = booking.appointment.hostId;
            if (GetNotifyOfRequest()) QueueResourceChangeNotice(request, kResourceBookedNotice);
            request->status = kStatusConfirmed;
            return 1;
        }
        // Runs on into the listing below, so a refused request is in the inbox as well as in the
        // queued dialog.
        Refuse(*request);
    }
    ListInInbox(*request, workgroupIndex, recordNumber);
    return 0;
}

SHORT RescheduleResourceForRequest(const char* resource, WGREQUEST* request, short workgroupIndex,
                                   LONG recordNumber) {
    if (!resource || !request) return 0;
    // Never booked, so there is nothing to move. The old inbox entry goes first, since booking may
    // list the request again and it would then appear twice.
    if (request->appointment.hostId == 0) {
        RemoveFromInbox(*request);
        return BookResourceForRequest(resource, request, workgroupIndex, recordNumber);
    }
    if (MayBookAtOnce(*request)) {
        DeleteWorkgroupAppointment(kWorkgroup, &request->appointment);
        // Built from the request's appointment, whose host id is not zero at this point.
        WGRESOURCEAPPT booking = BookingOf(resource, *request);
        if (UpdateResourceAppointment(&booking) != 0) {
            request->appointment.hostId = booking.appointment.hostId;
            request->status = kStatusConfirmed;
            return 1;
        }
        // The host id is left alone, so the request still counts as booked and a further change
        // comes back to this branch.
        Refuse(*request);
    }
    ListInInbox(*request, workgroupIndex, recordNumber);
    return 0;
}

void CancelResourceForRequest(const char* resource, WGREQUEST* request, short /*workgroupIndex*/) {
    if (!resource || !request) return;
    // The user gets no notice of a deletion he made himself.
    if (!UserIsMaker(*request) && GetNotifyOfRequest()) QueueResourceChangeNotice(request, kResourceCancelledNotice);
    DeleteWorkgroupAppointment(kWorkgroup, &request->appointment);
    // A booked request has a booking to delete; one never booked can only have an inbox entry.
    if (request->appointment.hostId != 0) {
        WGRESOURCEAPPT booking = BookingOf(resource, *request);
        DeleteResourceAppointment(&booking);
    } else {
        RemoveFromInbox(*request);
    }
}

void QueueResourceChangeNotice(const WGREQUEST* request, short kind) {
    if (!request) return;
    TAGDATESTRUCT date{};
    kvapi_day_to_date(request->appointment.date, &date);
    char time[kSlotTextSize];
    FormatSlotTime(request->appointment.startSlot, time);
    const std::string resource = request->appointment.Member();
    const std::string maker = FieldText(request->maker);
    // Starts out empty, so a kind that is neither of the two leaves it empty and nothing is
    // queued. Long names are cut to fit, with the NUL kept.
    char text[kNoticeSize] = {};
    if (kind == kResourceBookedNotice) {
        std::snprintf(text, sizeof text, "The resource '%s' was scheduled by '%s' on %d/%d/%d at %s\n",
                      resource.c_str(), maker.c_str(), date.month, date.day, date.year, time);
    } else if (kind == kResourceCancelledNotice) {
        std::snprintf(text, sizeof text,
                      "The appointment for resource '%s' scheduled on %d/%d/%d at %s was deleted by '%s'\n",
                      resource.c_str(), date.month, date.day, date.year, time, maker.c_str());
    }
    if (text[0] != '\0') QueueResourceNotice(text);
}
